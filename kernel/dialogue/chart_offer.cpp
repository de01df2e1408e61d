#include "kernel/dialogue/chart_offer.hpp"

#include <string>
#include <string_view>

#include "engine_contract/notice_channel.hpp"
#include "kernel/report/using_mask.hpp"

namespace koba {
namespace {

// The channel is the program's for its whole run, like its standard output.
NoticeChannel& chartChannel() {
  static NoticeChannel channel(kChartNoticeVariable);
  return channel;
}

}  // namespace

bool chartsWanted() { return chartChannel().open(); }

void offerChart(const std::function<std::optional<ChartNotice>()>& build) {
  NoticeChannel& channel = chartChannel();
  if (!channel.open()) return;
  const std::optional<ChartNotice> chart = build();
  // When the engine has gone the dialogue goes on without charts.
  if (chart) channel.send(encodeChartNotice(*chart));
}

std::string chartEntry(std::string_view name, std::string_view mask, double value) {
  const std::string figure = fillMask(parseMask(mask), std::span<const double>(&value, 1));
  return std::string(name) + " = " + figure.substr(figure.find_first_not_of(' '));
}

}  // namespace koba
