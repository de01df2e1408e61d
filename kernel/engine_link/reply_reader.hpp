#pragma once
// Reads the engine's reply lines from a file descriptor without ever taking a
// byte past the reply: after a hand-over (exec keeps fd 0) what follows
// belongs to the next program, and a reply script piped in stays intact.
//
// A pipe is looked into before it is read (tee(2) copies its bytes into a
// pipe of the reader's own without taking them), so a whole reply, key line
// and value line, is taken in one read of exactly its length. That read is
// left until settle(), which the channel calls once the program has written
// what it answers (or before the next look): the engine is not kept waiting
// for it. Anything that replaces the program (exec) settles first. A regular file
// is read ahead and the position put back after the reply. Anything else (a
// terminal) is read a byte at a time.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace koba {

struct ReplyLines {
  std::string key;    // the key line, without its line end
  std::string value;  // the value line; empty when none follows the key
};

class ReplyReader {
 public:
  explicit ReplyReader(int fd) : fd_(fd) {}
  ~ReplyReader();
  ReplyReader(const ReplyReader&) = delete;
  ReplyReader& operator=(const ReplyReader&) = delete;

  // A key line and, when valueFollows(key line) holds, the line after it,
  // each without its line end (LF, with an optional CR before it); nothing
  // when the input ends before the lines wanted have begun. A last line
  // without a line end is still a line.
  std::optional<ReplyLines> readReply(const std::function<bool(std::string_view)>& valueFollows);

  // Takes from a pipe the bytes of the replies already read, which are left
  // in it until now.
  void settle();

 private:
  enum class Way { Unknown, Pipe, File, Bytes };

  // Up to `size` of the bytes the input holds, left in it (a pipe, a file)
  // or already taken (byte reads); 0 at end of input.
  std::size_t look(char* bytes, std::size_t size);
  // Takes the first `used` of the `looked` bytes look() gave.
  void take(std::size_t used, std::size_t looked);
  void chooseWay();

  int fd_;
  Way way_ = Way::Unknown;
  int copy_[2] = {-1, -1};  // the reader's own pipe that tee(2) copies into
  std::size_t owed_ = 0;    // bytes of replies read but still in the pipe
};

}  // namespace koba
