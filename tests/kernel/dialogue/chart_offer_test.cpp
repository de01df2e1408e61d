// A chart offered by a program reaches koba whole on the descriptor named in
// KOBA_CHART_FD; without that variable nothing is built and nothing sent.
// KOBA_CHART_PIPE chooses the case: this process reads the variable once.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <string>

#include "kernel/dialogue/chart_offer.hpp"

namespace koba {
namespace {

ChartNotice smallChart() {
  return {.title = "LOAN",
          .entries = {"PV = 10000.00"},
          .about = {},
          .x = {},
          .y = {},
          .series = {{.style = ChartSeries::Style::Line, .name = "Balance", .points = {{0, 10000}, {12, 0}}}},
          .marks = {{.at = {1, 888.4878867834176}, .name = "PMT"}}};
}

TEST(ChartOffer, WithoutKobaNothingIsBuiltOrSent) {
  if (std::getenv("KOBA_CHART_PIPE")) GTEST_SKIP() << "the run with koba's descriptor";
  ::unsetenv(std::string(kChartNoticeVariable).c_str());
  bool built = false;
  offerChart([&built] {
    built = true;
    return std::optional<ChartNotice>(smallChart());
  });
  EXPECT_FALSE(chartsWanted());
  EXPECT_FALSE(built);
}

TEST(ChartOffer, KobasDescriptorGetsTheChartWhole) {
  if (!std::getenv("KOBA_CHART_PIPE")) GTEST_SKIP() << "the run without koba";
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const int writeEnd = ::fcntl(fds[1], F_DUPFD, 10);
  ::setenv(std::string(kChartNoticeVariable).c_str(), std::to_string(writeEnd).c_str(), 1);
  ASSERT_TRUE(chartsWanted());
  offerChart([] { return std::optional<ChartNotice>(smallChart()); });
  offerChart([] { return std::optional<ChartNotice>(); });  // nothing to chart: nothing sent
  ::close(writeEnd);
  ::close(fds[1]);
  ChartNoticeReader reader;
  char bytes[4096];
  for (ssize_t n; (n = ::read(fds[0], bytes, sizeof bytes)) > 0;) reader.feed(std::string_view(bytes, n));
  const auto chart = reader.next();
  ASSERT_TRUE(chart);
  EXPECT_EQ(*chart, smallChart());
  EXPECT_FALSE(reader.next());
}

}  // namespace
}  // namespace koba
