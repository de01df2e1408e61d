/*
 * Reads a descriptor to its end into one string and gives up once more than kLargestReadFile bytes
 * have come. Reading by path goes through readOpenFile, reading a pipe through readBounded, and
 * both end in readUpTo, which enforces the limit as it reads.
 */
#include "engine/screens/file_text.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace koba::screens {

std::string UnreadFile::reason() const {
  switch (kind) {
    case Kind::CannotRead: break;
    case Kind::NotRegularFile: return "is not a regular file";
    case Kind::TooLarge: return "is larger than " + std::to_string(kLargestReadFile) + " bytes";
  }
  return "cannot be read";
}

namespace {

// Reads straight into the text, sized for what is expected and one byte
// more, so that a regular file takes one read and one more that finds the end.
std::optional<UnreadFile> readUpTo(int fd, std::size_t expectedSize, std::string& text) {
  constexpr std::size_t kFirstSize = 4096;
  // A file of 10000 bytes gets room for 10001, so the read that finds the end still has a byte to
  // read into. The cap is one above the limit, so that exactly 1048576 bytes pass and one more is
  // noticed.
  text.resize(std::min(std::max(expectedSize + 1, kFirstSize), kLargestReadFile + 1));
  std::size_t got = 0;
  for (;;) {
    // Without new room the read would ask for 0 bytes and its 0 would pass for the end of the
    // file. A full text is still below the cap here, as anything over the limit has returned.
    if (got == text.size()) text.resize(std::min(2 * text.size(), kLargestReadFile + 1));
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return UnreadFile{UnreadFile::Kind::CannotRead};
    if (n == 0) {
      text.resize(got);
      return std::nullopt;
    }
    got += static_cast<std::size_t>(n);
    if (got > kLargestReadFile) return UnreadFile{UnreadFile::Kind::TooLarge};
  }
}

std::variant<std::string, UnreadFile> textOrReason(std::string&& text,
                                                   const std::optional<UnreadFile>& unread) {
  if (unread) return *unread;
  return std::move(text);
}

}  // namespace

std::variant<std::string, UnreadFile> readBounded(int fd) {
  std::string text;
  const auto unread = readUpTo(fd, 0, text);
  return textOrReason(std::move(text), unread);
}

// On failure the text may hold a part of the file or what was there before, so it counts only when
// nothing is returned.
std::optional<UnreadFile> readOpenFile(int fd, struct stat& status, std::string& text) {
  if (::fstat(fd, &status) != 0) return UnreadFile{UnreadFile::Kind::CannotRead};
  if (!S_ISREG(status.st_mode)) return UnreadFile{UnreadFile::Kind::NotRegularFile};
  // Spares reading a file already known to be too large; one that grows after this is still caught
  // in readUpTo.
  if (static_cast<std::size_t>(status.st_size) > kLargestReadFile)
    return UnreadFile{UnreadFile::Kind::TooLarge};
  return readUpTo(fd, static_cast<std::size_t>(status.st_size), text);
}

std::variant<std::string, UnreadFile> readRegularFile(const std::filesystem::path& path) {
  // Non-blocking, so that opening a FIFO with no writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return UnreadFile{UnreadFile::Kind::CannotRead};
  struct stat status {};
  std::string text;
  const auto unread = readOpenFile(fd, status, text);
  ::close(fd);
  return textOrReason(std::move(text), unread);
}

}  // namespace koba::screens
