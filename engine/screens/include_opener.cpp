#include "engine/screens/include_opener.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <string_view>

namespace koba::screens {
namespace {

namespace fs = std::filesystem;

// Non-blocking, so that opening a FIFO with no writer returns at once.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

// Whether the path climbs with "..": then its directory as written may be
// another one than the directory its file lies in.
bool climbs(std::string_view path) {
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

// Whether a resolved path lies in the directory or is the directory itself.
// Both are absolute and free of links, dots and doubled slashes, so that
// comparing them part by part is comparing their texts up to a slash.
bool liesIn(std::string_view path, std::string_view directory) {
  if (directory.empty()) return true;
  if (path.substr(0, directory.size()) != directory) return false;
  return path.size() == directory.size() || directory.back() == '/' || path[directory.size()] == '/';
}

// The part of `target` after the directory `base` (both lexically normal),
// naming the same file from it; empty when `target` is not named below `base`.
std::string_view namedBelow(std::string_view target, std::string_view base) {
  if (base.empty()) return target.empty() || target.front() == '/' ? std::string_view{} : target;
  if (target.size() <= base.size() || target.substr(0, base.size()) != base) return {};
  if (base.back() == '/') return target.substr(base.size());
  return target[base.size()] == '/' ? target.substr(base.size() + 1) : std::string_view{};
}

}  // namespace

IncludeOpener::IncludeOpener(const fs::path& libraryPath) : libraryPath_(libraryPath) {
  const fs::path name = libraryPath.filename();
  if (name.empty() || name == "." || climbs(libraryPath.native())) return;
  base_ = libraryPath.parent_path().lexically_normal().string();
  if (base_ == ".") base_.clear();
  baseFd_ = ::open(base_.empty() ? "." : base_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

IncludeOpener::~IncludeOpener() {
  if (baseFd_ >= 0) ::close(baseFd_);
}

int IncludeOpener::openLibrary() {
  if (baseFd_ >= 0) {
    // A library that is a link may lie in another directory than its name's.
    const int fd = ::openat(baseFd_, libraryPath_.filename().c_str(), kReadFlags | O_NOFOLLOW);
    if (fd >= 0) return fd;
    ::close(baseFd_);
    baseFd_ = -1;
  }
  return ::open(libraryPath_.c_str(), kReadFlags);
}

OpenedInclude IncludeOpener::open(const fs::path& target) {
  const std::string_view below = baseFd_ >= 0 ? namedBelow(target.native(), base_) : std::string_view{};
  if (!below.empty()) {
    // The path from the base is the tail of a path string: it ends in a NUL.
    open_how how{};
    how.flags = kReadFlags;
    how.resolve = RESOLVE_BENEATH;
    const long fd = ::syscall(SYS_openat2, baseFd_, below.data(), &how, sizeof how);
    if (fd >= 0) return {static_cast<int>(fd), false};
    if (errno == ENOSYS || errno == EPERM) {
      ::close(baseFd_);
      baseFd_ = -1;
    }
  }
  return openOnThePath(target);
}

OpenedInclude IncludeOpener::openOnThePath(const fs::path& target) {
  std::error_code error;
  const fs::path resolved = fs::canonical(target, error);
  if (!error && !liesIn(resolved.native(), screenDirectory())) return {-1, true};
  return {::open(target.c_str(), kReadFlags), false};
}

const std::string& IncludeOpener::screenDirectory() {
  if (!screenDirectory_) {
    std::error_code error;
    screenDirectory_ = fs::weakly_canonical(libraryPath_, error).parent_path().string();
  }
  return *screenDirectory_;
}

}  // namespace koba::screens
