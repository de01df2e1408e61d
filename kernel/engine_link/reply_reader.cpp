#include "kernel/engine_link/reply_reader.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace koba {
namespace {

// Far more than a reply: a key name and a number line.
constexpr std::size_t kLookSize = 512;

ssize_t readSome(int fd, char* bytes, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, bytes, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

ReplyReader::~ReplyReader() {
  for (int fd : copy_) {
    if (fd >= 0) ::close(fd);
  }
}

void ReplyReader::chooseWay() {
  struct stat status {};
  way_ = Way::Bytes;
  if (::fstat(fd_, &status) != 0) return;
  if (S_ISFIFO(status.st_mode) && ::pipe2(copy_, O_CLOEXEC) == 0) {
    way_ = Way::Pipe;
  } else if (S_ISREG(status.st_mode) && ::lseek(fd_, 0, SEEK_CUR) >= 0) {
    way_ = Way::File;
  }
}

void ReplyReader::settle() {
  char bytes[kLookSize];
  while (owed_ > 0) {
    const ssize_t n = readSome(fd_, bytes, std::min(owed_, sizeof bytes));
    if (n <= 0) {
      owed_ = 0;
      return;
    }
    owed_ -= static_cast<std::size_t>(n);
  }
}

std::size_t ReplyReader::look(char* bytes, std::size_t size) {
  if (way_ == Way::Unknown) chooseWay();
  if (way_ == Way::Pipe) {
    settle();
    for (;;) {
      // Waits for the engine's bytes as a read would; 0 once every writer is gone.
      const ssize_t copied = ::tee(fd_, copy_[1], size, 0);
      if (copied >= 0) {
        std::size_t got = 0;
        while (got < static_cast<std::size_t>(copied)) {
          const ssize_t n = readSome(copy_[0], bytes + got, static_cast<std::size_t>(copied) - got);
          if (n <= 0) break;
          got += static_cast<std::size_t>(n);
        }
        return got;
      }
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd watched{fd_, POLLIN, 0};
        ::poll(&watched, 1, -1);
        continue;
      }
      // Not a pipe tee can copy from after all: read it byte by byte.
      way_ = Way::Bytes;
      break;
    }
  }
  const ssize_t n = readSome(fd_, bytes, way_ == Way::Bytes ? 1 : size);
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void ReplyReader::take(std::size_t used, std::size_t looked) {
  if (way_ == Way::File && used < looked) {
    ::lseek(fd_, -static_cast<off_t>(looked - used), SEEK_CUR);
  } else if (way_ == Way::Pipe) {
    owed_ += used;
  }
}

std::optional<ReplyLines> ReplyReader::readReply(const std::function<bool(std::string_view)>& valueFollows) {
  ReplyLines reply;
  std::string* line = &reply.key;
  bool begun = false;
  for (;;) {
    char bytes[kLookSize];
    const std::size_t looked = look(bytes, sizeof bytes);
    if (looked == 0) break;
    std::size_t used = 0;
    bool done = false;
    while (used < looked && !done) {
      const char byte = bytes[used++];
      begun = true;
      if (byte != '\n') {
        line->push_back(byte);
        continue;
      }
      if (!line->empty() && line->back() == '\r') line->pop_back();
      if (line == &reply.key && valueFollows(reply.key)) {
        line = &reply.value;
        begun = false;
      } else {
        done = true;
      }
    }
    take(used, looked);
    if (done) return reply;
  }
  // The input ended: a last line without its line end still counts, a line
  // that never began does not.
  if (!begun || (line == &reply.key && valueFollows(reply.key))) return std::nullopt;
  return reply;
}

}  // namespace koba
