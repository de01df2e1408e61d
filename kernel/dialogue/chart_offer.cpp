#include "kernel/dialogue/chart_offer.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kernel/report/using_mask.hpp"

namespace koba {
namespace {

int namedDescriptor() {
  const char* named = std::getenv(std::string(kChartNoticeVariable).c_str());
  if (!named) return -1;
  const std::string_view text = named;
  int fd = -1;
  if (std::from_chars(text.data(), text.data() + text.size(), fd).ptr != text.data() + text.size()) return -1;
  struct stat status {};
  if (fd < 3 || ::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return -1;
  return fd;
}

// The descriptor is the program's for its whole run, like its standard output.
int& chartDescriptor() {
  static int fd = namedDescriptor();
  return fd;
}

}  // namespace

bool chartsWanted() { return chartDescriptor() >= 0; }

void offerChart(const std::function<std::optional<ChartNotice>()>& build) {
  int& fd = chartDescriptor();
  if (fd < 0) return;
  const std::optional<ChartNotice> chart = build();
  if (!chart) return;
  const std::string bytes = encodeChartNotice(*chart);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // The engine has gone: the dialogue goes on without charts.
      fd = -1;
      return;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string chartEntry(std::string_view name, std::string_view mask, double value) {
  const std::string figure = fillMask(parseMask(mask), std::span<const double>(&value, 1));
  return std::string(name) + " = " + figure.substr(figure.find_first_not_of(' '));
}

}  // namespace koba
