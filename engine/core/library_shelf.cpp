#include "engine/core/library_shelf.hpp"

#include <system_error>

#include "engine/screens/library_loader.hpp"
#include "engine_contract/letter_case.hpp"

namespace koba::engine {
namespace {

// The library file whose name in capitals is `key`, read; touches nothing
// but the directory and the files, so it may run on a thread of its own.
std::unique_ptr<screens::ScreenLibrary> readLibrary(const std::filesystem::path& directory,
                                                    const std::string& key, std::string_view fileName) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (inCapitals(entry.path().filename().string()) == key && entry.is_regular_file()) {
      return std::make_unique<screens::ScreenLibrary>(screens::loadScreenLibrary(entry.path()));
    }
  }
  throw screens::LibraryError("there is no screen library " + std::string(fileName) + " in " +
                              directory.string());
}

}  // namespace

const screens::ScreenLibrary& LibraryShelf::load(std::string_view fileName) {
  const std::string key = inCapitals(fileName);
  if (const auto found = loaded_.find(key); found != loaded_.end()) return *found->second;
  if (pending_ && pending_->key == key) {
    auto library = std::move(pending_->library);
    pending_.reset();
    return *loaded_.emplace(key, library.get()).first->second;
  }
  return *loaded_.emplace(key, readLibrary(directory_, key, fileName)).first->second;
}

void LibraryShelf::preload(std::string_view fileName) {
  const std::string key = inCapitals(fileName);
  if (pending_ || loaded_.contains(key)) return;
  try {
    pending_ =
        Pending{key, std::async(std::launch::async, readLibrary, directory_, key, std::string(fileName))};
  } catch (const std::system_error&) {
    // No thread to be had: the MEMO reads it, as without the preload.
  }
}

}  // namespace koba::engine
