#include "kernel/report/report_announcer.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

namespace koba {

ReportAnnouncer::ReportAnnouncer() {
  const char* named = std::getenv(std::string(kReportNoticeVariable).c_str());
  if (!named) return;
  const std::string_view text = named;
  int fd = -1;
  if (std::from_chars(text.data(), text.data() + text.size(), fd).ptr != text.data() + text.size()) return;
  struct stat status {};
  if (fd < 3 || ::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return;
  fd_ = fd;
}

void ReportAnnouncer::announce(const ReportNotice& notice) {
  if (fd_ < 0) return;
  const std::string bytes = encodeReportNotice(notice);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // The engine has gone: the reports still print, unannounced.
      fd_ = -1;
      return;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace koba
