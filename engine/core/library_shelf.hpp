#pragma once
// The screen libraries a run has loaded. A library is read once, on its first
// MEMO (or ahead of it, beside the program's start), and kept for the whole
// run: the screen shown keeps pointing into it when a program that MEMOs
// another library takes over.

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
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

  // Starts reading the library on a thread of its own, while koba sets up
  // the terminal and the program starts; the MEMO that asks for it takes it
  // from there, and reports its fault, if any.
  void preload(std::string_view fileName);

  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
  std::map<std::string, std::unique_ptr<screens::ScreenLibrary>> loaded_;
  // The library being read ahead, under its key, until a load takes it.
  struct Pending {
    std::string key;
    std::future<std::unique_ptr<screens::ScreenLibrary>> library;
  };
  std::optional<Pending> pending_;
};

}  // namespace koba::engine
