#include "kernel/engine_link/reply_reader.hpp"

#include <cerrno>
#include <unistd.h>

namespace koba {

std::optional<std::string> ReplyReader::readLine() {
  std::string line;
  bool readAny = false;
  for (;;) {
    char byte = 0;
    const ssize_t n = ::read(fd_, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    readAny = true;
    if (byte == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    line.push_back(byte);
  }
  if (!readAny) return std::nullopt;
  return line;
}

}  // namespace koba
