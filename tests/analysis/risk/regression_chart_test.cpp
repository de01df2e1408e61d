// The regression's chart: the observations as entered, the fitted line the
// least-squares one, and the means it runs through marked as shown.

#include <gtest/gtest.h>

#include "analysis/risk/linear_regression.hpp"
#include "analysis/risk/regression_chart.hpp"

namespace koba {
namespace {

AnalysisState fitted(std::initializer_list<std::pair<double, double>> observations) {
  AnalysisState capm;
  for (const auto& [x, y] : observations) {
    capm.X[static_cast<std::size_t>(capm.N)] = x;
    capm.Y[static_cast<std::size_t>(capm.N)] = y;
    capm.N += 1;
  }
  EXPECT_EQ(calculateRegression(capm), Refusal{});
  return capm;
}

TEST(RegressionChart, PointsAreTheObservationsAndTheLineTheLeastSquaresOne) {
  const AnalysisState capm = fitted({{1, 2}, {2, 3}, {3, 5}, {4, 4}});
  const ChartNotice chart = regressionChart(capm);
  const auto& line = chart.series.at(0);
  const auto& points = chart.series.at(1);
  EXPECT_EQ(points.style, ChartSeries::Style::Points);
  EXPECT_EQ(points.points, (std::vector<ChartPoint>{{1, 2}, {2, 3}, {3, 5}, {4, 4}}));
  // By hand: Sxy = 4, Sxx = 5, so B = 0.8 and A = 3.5 - 0.8 x 2.5 = 1.5.
  EXPECT_EQ(line.name, "Y = 1.5000 + 0.8000 X");
  ASSERT_EQ(line.points.size(), 2u);
  EXPECT_EQ(line.points[0].x, 1);
  EXPECT_NEAR(line.points[0].y, 2.3, 1e-12);
  EXPECT_EQ(line.points[1].x, 4);
  EXPECT_NEAR(line.points[1].y, 4.7, 1e-12);
  ASSERT_EQ(chart.marks.size(), 1u);
  EXPECT_EQ(chart.marks[0].at, (ChartPoint{capm.XMEAN, capm.YMEAN}));  // the means as the form shows them
  EXPECT_EQ(chart.marks[0].at, (ChartPoint{2.5, 3.5}));
}

TEST(RegressionChart, AFallingLineReadsWithAMinus) {
  const AnalysisState capm = fitted({{0, 1}, {1, -1}, {2, -3}});
  EXPECT_EQ(regressionChart(capm, kBetaChartWording).series.at(0).name, "Y = 1.0000 - 2.0000 X");
  EXPECT_EQ(regressionChart(capm, kBetaChartWording).title, "BETA OF A STOCK");
}

}  // namespace
}  // namespace koba
