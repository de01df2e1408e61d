#pragma once
// Reading a screen library file (and the files it includes) into a
// ScreenLibrary. Every fault is reported as "<file>:<line>: <what is wrong>".

#include <filesystem>
#include <stdexcept>

#include "engine/screens/screen_library.hpp"

namespace koba::screens {

class LibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws LibraryError for a file that cannot be read or holds a fault. An
// include is followed only to a file in the library's own directory or below
// it, links resolved.
ScreenLibrary loadScreenLibrary(const std::filesystem::path& path);

}  // namespace koba::screens
