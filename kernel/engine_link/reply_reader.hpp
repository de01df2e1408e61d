#pragma once
// Reads the engine's reply lines from a file descriptor one byte at a time.
// Reading no further than the line end means nothing is taken from the input
// that belongs to the next program after a hand-over (exec keeps fd 0), and a
// reply script piped in stays intact.

#include <optional>
#include <string>

namespace koba {

class ReplyReader {
 public:
  explicit ReplyReader(int fd) : fd_(fd) {}

  // One line without its line end (LF, with an optional CR before it), or
  // nothing at end of input. A last line without a line end is still a line.
  std::optional<std::string> readLine();

 private:
  int fd_;
};

}  // namespace koba
