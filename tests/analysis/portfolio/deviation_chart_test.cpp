// The portfolio's chart: its curve is the form's deviation at every weight,
// its marks the form's result and the weight of least deviation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/portfolio/deviation_chart.hpp"
#include "analysis/portfolio/portfolio_deviation.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

PortfolioState computed(double weightA, double sdA, double sdB, double correlation) {
  PortfolioState s;
  s.WEIGHTA = weightA;
  s.WEIGHTB = 100 - weightA;
  s.STDDEVA = sdA;
  s.STDDEVB = sdB;
  s.CORCOEF = correlation;
  s.portfolioDeviation = portfolioDeviation(s).deviation;
  return s;
}

// The textbook minimum-variance weight of A, in percent, held to 0..100.
double closedFormLeastWeight(double sdA, double sdB, double rho) {
  const double w = (sdB * sdB - rho * sdA * sdB) / (sdA * sdA + sdB * sdB - 2 * rho * sdA * sdB);
  return std::clamp(w, 0.0, 1.0) * 100;
}

TEST(DeviationChart, LeastWeightIsTheClosedFormOne) {
  struct Case {
    double sdA, sdB, rho;
  } cases[] = {
      {20, 30, 0.5},  // 85.714 %: inside
      {20, 30, -1},   // 60 %: the deviation falls to 0 there
      {20, 30, 0},    // 69.231 %
      {30, 20, 0.9},  // below 0 % in closed form: held at 0 % (all in B)
      {25, 25, 0.3},  // 50 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sdA << " " << c.sdB << " " << c.rho);
    const auto least = leastDeviationWeight(computed(60, c.sdA, c.sdB, c.rho));
    ASSERT_TRUE(least);
    EXPECT_NEAR(*least, closedFormLeastWeight(c.sdA, c.sdB, c.rho), 1e-4);
  }
  EXPECT_FALSE(leastDeviationWeight(computed(60, 20, 30, -1.5))) << "no deviation for some weights";
}

TEST(DeviationChart, MarksAreTheShownResultAndPointsTheDeviationFormula) {
  const PortfolioState s = computed(60, 20, 30, 0.5);
  const ChartNotice chart = deviationChart(s);
  ASSERT_EQ(chart.marks.size(), 2u);
  EXPECT_EQ(chart.marks[0].at, (ChartPoint{60, 20.7846}));  // PRTSTDDEV as the form shows it
  EXPECT_EQ(chart.marks[0].at.y, round4(s.portfolioDeviation));
  const double least = closedFormLeastWeight(20, 30, 0.5) / 100;
  EXPECT_NEAR(chart.marks[1].at.x, least * 100, 1e-4);
  EXPECT_NEAR(
      chart.marks[1].at.y,
      std::sqrt(least * least * 400 + (1 - least) * (1 - least) * 900 + 2 * least * (1 - least) * 0.5 * 600),
      1e-8);

  const auto& points = chart.series.at(0).points;
  ASSERT_EQ(points.size(), static_cast<std::size_t>(kDeviationChartSteps) + 1);
  for (std::size_t index : {0u, 50u, 120u, 200u}) {
    const double w = points[index].x / 100;
    SCOPED_TRACE(points[index].x);
    EXPECT_DOUBLE_EQ(points[index].x, 100.0 * index / kDeviationChartSteps);
    EXPECT_NEAR(points[index].y,
                std::sqrt(w * w * 400 + (1 - w) * (1 - w) * 900 + 2 * w * (1 - w) * 0.5 * 600), 1e-9);
  }
}

}  // namespace
}  // namespace koba
