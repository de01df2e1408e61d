#pragma once
// The screen libraries a run has loaded. A library is read once, on its first
// MEMO, and kept for the whole run: the screen shown keeps pointing into it
// when a program that MEMOs another library takes over.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/screens/screen_library.hpp"

namespace koba::engine {

class LibraryShelf {
 public:
  explicit LibraryShelf(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // The library file of that name in the directory, matched without regard to
  // case. Throws screens::LibraryError when it is missing or has a fault.
  const screens::ScreenLibrary& load(std::string_view fileName);

  // Reads the library ahead of the MEMO that will ask for it, while the
  // program is still starting; a fault is left for that MEMO to report.
  void preload(std::string_view fileName);

  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
  std::map<std::string, std::unique_ptr<screens::ScreenLibrary>> loaded_;
};

}  // namespace koba::engine
