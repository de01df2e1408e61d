#include "engine/screens/resolved_file.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <charconv>
#include <climits>

namespace koba::screens {
namespace {

// "/proc/self/fd/N", the file an open descriptor stands for.
struct ProcFdPath {
  char text[32] = "/proc/self/fd/";
  explicit ProcFdPath(int fd) {
    constexpr std::size_t kPrefix = sizeof "/proc/self/fd/" - 1;
    *std::to_chars(text + kPrefix, text + sizeof text - 1, fd).ptr = '\0';
  }
};

}  // namespace

ResolvedFile::ResolvedFile(const std::filesystem::path& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_PATH | O_CLOEXEC);
  if (fd_ >= 0) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(ProcFdPath(fd_).text, target, sizeof target);
    // The link of a file still in place is its absolute path; anything else
    // (no /proc, a name too long, a file deleted meanwhile) asks the path.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof target && target[0] == '/') {
      resolved_.emplace(target, static_cast<std::size_t>(length));
      throughProc_ = true;
      return;
    }
  }
  std::error_code error;
  const auto canonical = std::filesystem::canonical(path, error);
  if (!error) resolved_ = canonical.string();
}

ResolvedFile::~ResolvedFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::variant<std::string, UnreadFile> ResolvedFile::read() const {
  if (!throughProc_) return readRegularFile(path_);
  // Non-blocking, so that opening a FIFO with no writer returns at once.
  const int fd = ::open(ProcFdPath(fd_).text, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return UnreadFile{UnreadFile::Kind::CannotRead};
  auto result = readOpenFile(fd);
  ::close(fd);
  return result;
}

}  // namespace koba::screens
