#include "engine/screens/file_text.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace koba::screens {

std::string UnreadFile::reason() const {
  switch (kind) {
    case Kind::CannotRead: break;
    case Kind::NotRegularFile: return "is not a regular file";
    case Kind::TooLarge: return "is larger than " + std::to_string(kLargestReadFile) + " bytes";
  }
  return "cannot be read";
}

std::variant<std::string, UnreadFile> readBounded(int fd) {
  std::string text;
  char bytes[4096];
  for (;;) {
    const ssize_t n = ::read(fd, bytes, sizeof bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return UnreadFile{UnreadFile::Kind::CannotRead};
    if (n == 0) return text;
    if (text.size() + static_cast<std::size_t>(n) > kLargestReadFile) return UnreadFile{UnreadFile::Kind::TooLarge};
    text.append(bytes, static_cast<std::size_t>(n));
  }
}

std::variant<std::string, UnreadFile> readRegularFile(const std::filesystem::path& path) {
  // Non-blocking, so that opening a FIFO with no writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return UnreadFile{UnreadFile::Kind::CannotRead};
  struct stat status {};
  std::variant<std::string, UnreadFile> result = UnreadFile{UnreadFile::Kind::NotRegularFile};
  if (::fstat(fd, &status) != 0) {
    result = UnreadFile{UnreadFile::Kind::CannotRead};
  } else if (S_ISREG(status.st_mode)) {
    const bool tooLarge = static_cast<std::size_t>(status.st_size) > kLargestReadFile;
    result = tooLarge ? UnreadFile{UnreadFile::Kind::TooLarge} : readBounded(fd);
  }
  ::close(fd);
  return result;
}

}  // namespace koba::screens
