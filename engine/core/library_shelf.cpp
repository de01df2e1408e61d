#include "engine/core/library_shelf.hpp"

#include <algorithm>
#include <cctype>

#include "engine/library/library_loader.hpp"

namespace koba::engine {
namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

const screens::ScreenLibrary& LibraryShelf::load(std::string_view fileName) {
  const std::string key = lowerCase(fileName);
  if (const auto found = loaded_.find(key); found != loaded_.end()) return *found->second;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
    if (lowerCase(entry.path().filename().string()) == key && entry.is_regular_file()) {
      auto library = std::make_unique<screens::ScreenLibrary>(screens::loadScreenLibrary(entry.path()));
      return *loaded_.emplace(key, std::move(library)).first->second;
    }
  }
  throw screens::LibraryError("there is no screen library " + std::string(fileName) + " in " +
                              directory_.string());
}

}  // namespace koba::engine
