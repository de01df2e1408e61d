// The regression's chart: the observations as entered, the fitted line the
// least-squares one, and the means it runs through marked as shown.

#include <gtest/gtest.h>

#include "analysis/risk/linear_regression.hpp"
#include "analysis/risk/regression_chart.hpp"
#include "kernel/report/using_mask.hpp"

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
  EXPECT_EQ(line.name, "Y = 1.500 + 0.800 X");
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
  EXPECT_EQ(regressionChart(capm, kBetaChartWording).series.at(0).name, "Y = 1.000 - 2.000 X");
  EXPECT_EQ(regressionChart(capm, kBetaChartWording).title, "BETA OF A STOCK");
}

// The figure a report line ends in, after its last "= ".
std::string reportFigure(const Report& report, std::string_view label) {
  for (const ReportLine& line : report) {
    if (!line.isMask || line.mask.find(label) == std::string::npos) continue;
    const std::string text = fillMask(parseMask(line.mask), line.values);
    return text.substr(text.find_first_not_of(' ', text.rfind("= ") + 1));
  }
  return "no line " + std::string(label);
}

// The heading and the line's legend read as the paper does, figure for figure:
// a fit whose figures differ at the fourth decimal shows the report's three.
TEST(RegressionChart, FiguresReadAsTheReportPrintsThem) {
  const AnalysisState capm = fitted({{1, 2.1}, {2, 3.3}, {3, 5.2}, {4, 4.1}, {5, 6.35}});
  const Report report = regressionReport(capm);
  const ChartNotice chart = regressionChart(capm);
  const struct {
    const char* entry;
    const char* reportLabel;
  } figures[] = {{"Slope B", "Slope ="},
                 {"Intercept A", "Y Intercept ="},
                 {"R", "(R) between X and Y ="},
                 {"R Squared", "(R-Square) ="}};
  for (const auto& f : figures) {
    SCOPED_TRACE(f.entry);
    const std::string entry = std::string(f.entry) + " = " + reportFigure(report, f.reportLabel);
    EXPECT_NE(std::find(chart.entries.begin(), chart.entries.end(), entry), chart.entries.end())
        << entry << " is not among the chart's entries";
  }
  EXPECT_EQ(chart.series.at(0).name,
            "Y = " + reportFigure(report, "Y Intercept =") + " + " + reportFigure(report, "Slope =") + " X");
}

}  // namespace
}  // namespace koba
