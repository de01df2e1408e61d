// The Black-Scholes chart: its curves are the form's values at every S and
// its marks the values the form shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "programs/options/black_scholes_chart.hpp"

namespace koba {
namespace {

// The textbook formula with the exact normal distribution; the calculator's
// polynomial one agrees to within a few thousandths of a price.
double textbookCall(double s, double e, double r, double t, double sd) {
  const double d1 = (std::log(s / e) + (r + sd * sd / 2) * t) / (sd * std::sqrt(t));
  const double d2 = d1 - sd * std::sqrt(t);
  const auto n = [](double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); };
  return s * n(d1) - e * std::exp(-r * t) * n(d2);
}

TEST(BlackScholesChart, MarksAreTheShownValuesAndCurvesTheFormulaAcrossS) {
  const OptionValues v{.stockPrice = 100,
                       .strikePrice = 100,
                       .riskFreeRate = 0.05,
                       .yearsToExpiration = 1,
                       .standardDeviation = 0.2,
                       .callPrice = 0};
  const BlackScholesResults shown = blackScholes(v);
  const auto chart = blackScholesChart(v, shown);
  ASSERT_EQ(chart.marks.size(), 2u);
  EXPECT_EQ(chart.marks[0].at, (ChartPoint{100, shown.callSide.call}));
  EXPECT_EQ(chart.marks[1].at, (ChartPoint{100, shown.put}));

  const auto& call = chart.series[0].points;
  const auto& put = chart.series[1].points;
  ASSERT_EQ(call.size(), static_cast<std::size_t>(kOptionChartSteps) + 1);
  EXPECT_EQ(call.front().x, 50);
  EXPECT_EQ(call.back().x, 150);
  // The worked case at S = E = 100 (the middle point): call 10.449127, put 5.572069.
  EXPECT_NEAR(call[kOptionChartSteps / 2].y, 10.449127, 1e-6);
  EXPECT_NEAR(put[kOptionChartSteps / 2].y, 5.572069, 1e-6);
  for (std::size_t i : {0u, 30u, 90u, 120u}) {
    const double s = call[i].x;
    SCOPED_TRACE(s);
    EXPECT_NEAR(call[i].y, textbookCall(s, 100, 0.05, 1, 0.2), 5e-3);
    // Put-call parity: C - P = S - E e^(-RT).
    EXPECT_NEAR(call[i].y - put[i].y, s - 100 * std::exp(-0.05), 1e-9);
    EXPECT_EQ(chart.series[2].points[i].y, std::max(s - 100, 0.0));
    EXPECT_EQ(chart.series[3].points[i].y, std::max(100 - s, 0.0));
  }
}

TEST(BlackScholesChart, AnEnteredSOutsideTheRangeWidensIt) {
  const OptionValues v{.stockPrice = 180,
                       .strikePrice = 100,
                       .riskFreeRate = 0.05,
                       .yearsToExpiration = 1,
                       .standardDeviation = 0.2,
                       .callPrice = 0};
  const auto chart = blackScholesChart(v, blackScholes(v));
  EXPECT_EQ(chart.series[0].points.back().x, 180);
  EXPECT_EQ(chart.series[0].points.front().x, 50);
}

}  // namespace
}  // namespace koba
