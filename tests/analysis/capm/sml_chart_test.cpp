// The security market line's chart: its line is the form's required return
// at every beta and its marks the risk-free, market and security figures.

#include <gtest/gtest.h>

#include "analysis/capm/security_market_line.hpp"
#include "analysis/capm/sml_chart.hpp"

namespace koba {
namespace {

AnalysisState entered(double beta, double riskFree, double market) {
  AnalysisState capm;
  capm.BETA = beta;
  capm.RFRATE = riskFree;
  capm.MKTRATE = market;
  capm.RRET = requiredReturnPercent(beta, riskFree, market);
  return capm;
}

TEST(SmlChart, MarksAreTheFiguresShownAndTheLineRunsFromRiskFreeThroughTheMarket) {
  const ChartNotice chart = smlChart(entered(1.5, 5, 12));
  ASSERT_EQ(chart.marks.size(), 3u);
  EXPECT_EQ(chart.marks[0].at, (ChartPoint{0, 5}));
  EXPECT_EQ(chart.marks[1].at, (ChartPoint{1, 12}));
  EXPECT_EQ(chart.marks[2].at, (ChartPoint{1.5, 15.5}));  // RRET as the form shows it
  const auto& line = chart.series.at(0).points;
  ASSERT_EQ(line.size(), static_cast<std::size_t>(kSmlChartSteps) + 1);
  // By hand: 5 + beta x 7.
  for (std::size_t i : {0u, 25u, 50u, 100u}) {
    SCOPED_TRACE(line[i].x);
    EXPECT_DOUBLE_EQ(line[i].x, 2.0 * i / kSmlChartSteps);
    EXPECT_NEAR(line[i].y, 5 + line[i].x * 7, 1e-12);
  }
}

TEST(SmlChart, TheLineReachesABetaOutsideZeroToTwo) {
  struct Case {
    double beta, low, high;
  } cases[] = {{2.5, 0, 2.5}, {-0.8, -0.8, 2}, {1, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beta);
    const ChartNotice chart = smlChart(entered(c.beta, 4, 10));
    const auto& line = chart.series.at(0).points;
    EXPECT_EQ(line.front().x, c.low);
    EXPECT_EQ(line.back().x, c.high);
  }
}

}  // namespace
}  // namespace koba
