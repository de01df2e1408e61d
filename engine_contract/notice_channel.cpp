/*
 * Takes a descriptor number from the environment and writes notices to it. fd_ holds the state: it
 * stays -1 unless every check in the constructor passes, and a failed write sets it back, after
 * which send does nothing.
 */
#include "engine_contract/notice_channel.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace koba {

NoticeChannel::NoticeChannel(std::string_view variable) {
  const char* named = std::getenv(std::string(variable).c_str());
  if (!named) return;
  const std::string_view text = named;
  int fd = -1;
  if (std::from_chars(text.data(), text.data() + text.size(), fd).ptr != text.data() + text.size()) return;
  struct stat status {};
  if (fd <= STDERR_FILENO || ::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return;
  fd_ = fd;
}

void NoticeChannel::send(std::string_view bytes) {
  while (fd_ >= 0 && !bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      fd_ = -1;
      return;
    }
    // A pipe may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace koba
