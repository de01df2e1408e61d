#include "engine/core/library_shelf.hpp"

#include "engine/screens/library_loader.hpp"
#include "engine_contract/letter_case.hpp"

namespace koba::engine {

const screens::ScreenLibrary& LibraryShelf::load(std::string_view fileName) {
  const std::string key = inCapitals(fileName);
  if (const auto found = loaded_.find(key); found != loaded_.end()) return *found->second;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
    if (inCapitals(entry.path().filename().string()) == key && entry.is_regular_file()) {
      auto library = std::make_unique<screens::ScreenLibrary>(screens::loadScreenLibrary(entry.path()));
      return *loaded_.emplace(key, std::move(library)).first->second;
    }
  }
  throw screens::LibraryError("there is no screen library " + std::string(fileName) + " in " +
                              directory_.string());
}

void LibraryShelf::preload(std::string_view fileName) {
  try {
    load(fileName);
  } catch (const screens::LibraryError&) {
    // The MEMO reads it again and names the fault.
  }
}

}  // namespace koba::engine
