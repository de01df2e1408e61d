#pragma once
// Reading the whole of a file the engine is given by name (a screen library,
// an include, a key script) without ever waiting on it or growing without
// bound: only a regular file is read, and only up to a size no such file
// comes near. A FIFO would block forever, /dev/zero would never end and a
// directory would read as an empty file.

#include <sys/stat.h>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace koba::screens {

// Far above the largest screen library or key script of the suite.
inline constexpr std::size_t kLargestReadFile = 1 << 20;

struct UnreadFile {
  enum class Kind { CannotRead, NotRegularFile, TooLarge };
  Kind kind;
  // "cannot be read", "is not a regular file", "is larger than 1048576 bytes"
  std::string reason() const;
};

std::variant<std::string, UnreadFile> readRegularFile(const std::filesystem::path& path);

// The same for a file already opened for reading (non-blocking), into
// `text` (its room reused); the descriptor stays open, and `status` gets
// what fstat tells of the file. Nothing when the whole text was read.
std::optional<UnreadFile> readOpenFile(int fd, struct stat& status, std::string& text);

// Everything an already open descriptor (a pipe on standard input) holds, up
// to the same size; it waits for the writer to close its end.
std::variant<std::string, UnreadFile> readBounded(int fd);

}  // namespace koba::screens
