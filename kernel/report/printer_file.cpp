/*
 * Writes one report at a time to a path: begin() opens it, refuses the program's own streams and
 * locks a regular file, write() appends, and end() closes it, which also gives up the lock. A
 * failed step leaves its reason in failure_. After a failed write() the descriptor stays open
 * until the caller ends the report with end(false).
 */
#include "kernel/report/printer_file.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine_contract/chart_notice.hpp"

namespace koba {
namespace {

// How often a file locked by another session's report is tried again.
constexpr std::chrono::milliseconds kLockRetry{5};
// The descriptors a printer must never be: the program's standard streams
// and the engine's report and chart notice descriptors.
constexpr int kOwnStreams[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, kReportNoticeDescriptor,
                               kChartNoticeDescriptor};

// Inode numbers are unique only within one device, so both must match.
bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string streamName(int fd) {
  switch (fd) {
    case STDIN_FILENO: return "standard input";
    case STDOUT_FILENO: return "standard output";
    case STDERR_FILENO: return "standard error";
    default: return "notice descriptor " + std::to_string(fd);
  }
}

std::string refusal(const std::string& path, int error) {
  struct stat status {};
  if (error == EACCES && ::stat(path.c_str(), &status) == 0 && status.st_uid != ::geteuid()) {
    return std::filesystem::path(path).filename().string() + " belongs to another user";
  }
  if (error == ENXIO) return "nothing reads " + path;
  return std::strerror(error);
}

}  // namespace

PrinterFile::~PrinterFile() { end(true); }

bool PrinterFile::fail(std::string why) {
  failure_ = std::move(why);
  return false;
}

bool PrinterFile::begin(const std::string& path, std::chrono::milliseconds waitLimit) {
  end(true);
  failure_.clear();
  regular_ = false;
  waitLimit_ = waitLimit;
  const auto deadline = Clock::now() + waitLimit_;
  // O_NONBLOCK makes a FIFO without a reader fail with ENXIO instead of hanging, and O_NOCTTY
  // keeps a terminal from becoming the controlling one.
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd_ < 0) return fail(refusal(path, errno));
  struct stat opened {};
  if (::fstat(fd_, &opened) != 0) {
    // Saved first, because the close in end() may overwrite errno.
    const int error = errno;
    end(true);
    return fail(std::strerror(error));
  }
  for (int own : kOwnStreams) {
    struct stat stream {};
    // If a standard stream was closed, open() may have reused its number, and the file would then
    // match itself. Character devices are let through, so a terminal that is also standard output
    // can be printed to.
    if (own != fd_ && ::fstat(own, &stream) == 0 && sameFile(opened, stream) && !S_ISCHR(stream.st_mode)) {
      end(true);
      return fail(path + " is this program's " + streamName(own));
    }
  }
  regular_ = S_ISREG(opened.st_mode);
  identity_ = {0, static_cast<std::uint64_t>(opened.st_dev), static_cast<std::uint64_t>(opened.st_ino)};
  if (!regular_) return true;
  // Tried without blocking, since a blocking flock() could outlast the deadline.
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) break;  // a file system without locks
    if (Clock::now() >= deadline) {
      end(true);
      return fail(path + " is held by another session's report");
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  // Under the lock the end of the file stays where it is until this report's end.
  start_ = ::lseek(fd_, 0, SEEK_END);
  if (start_ < 0) {
    const int error = errno;
    end(true);
    return fail(std::strerror(error));
  }
  return true;
}

// A write may take only part: of 65536 bytes with 4096 taken, the loop goes on with 61440. The
// wait limit applies to each poll, not to the whole report, so a slow reader that keeps taking
// bytes is not cut off.
bool PrinterFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EAGAIN) {
      pollfd ready{fd_, POLLOUT, 0};
      const int polled = ::poll(&ready, 1, static_cast<int>(waitLimit_.count()));
      if (polled == 0) return fail("the printer did not take the report in time");
      if (polled < 0 && errno != EINTR) return fail(std::strerror(errno));
      continue;
    }
    return fail(written == 0 ? "the printer took nothing" : std::strerror(errno));
  }
  return true;
}

void PrinterFile::end(bool whole) {
  if (fd_ < 0) return;
  // Cut back before the close: once the lock is gone another session could append, and its bytes
  // would be lost. With start_ at 1200 and 300 bytes written, the length returns to 1200.
  if (!whole && regular_) (void)!::ftruncate(fd_, start_);
  ::close(fd_);  // and with it the lock
  fd_ = -1;
}

// Still answers after end(), which leaves identity_ and start_ as they were.
std::optional<ReportPlace> PrinterFile::place() const {
  if (!regular_) return std::nullopt;
  ReportPlace place = identity_;
  place.offset = static_cast<std::uint64_t>(start_);
  return place;
}

}  // namespace koba
