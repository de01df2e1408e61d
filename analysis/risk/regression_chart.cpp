/*
 * Turns a finished fit into chart data: the key figures, the observations as points, the fitted
 * line as a second series and a mark at the two means. Nothing is fitted here, so slope, intercept
 * and means must already belong to the observations in capm. The line is drawn just as wide as the
 * observations reach.
 */
#include "analysis/risk/regression_chart.hpp"

#include <algorithm>
#include <cmath>

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/numeric/rows_in_use.hpp"
#include "kernel/report/using_mask.hpp"

namespace koba {
namespace {

// The report's mask for the slope, the intercept and R: three decimals.
constexpr std::string_view kFigureMask = "#########.###";

// Returns the size without its sign, which the caller places, and without the mask's leading
// blanks, so 0.8 becomes 0.800. The filled mask must hold something other than blanks, because
// substr throws when the search finds nothing.
std::string figure(double value) {
  const std::string text = fillMask(kFigureMask, {std::fabs(value)});
  return text.substr(text.find_first_not_of(' '));
}

// "Y = 1.200 + 0.800 X", the slope's sign as the operator.
std::string equation(const AnalysisState& capm) {
  // An intercept of -1.2 with a slope of -0.8 reads Y = -1.200 - 0.800 X. The two signs are
  // handled apart because the first belongs to a number and the second stands between two terms.
  return "Y = " + std::string(capm.YINTCPT < 0 ? "-" : "") + figure(capm.YINTCPT) +
         (capm.BETA < 0 ? " - " : " + ") + figure(capm.BETA) + " X";
}

}  // namespace

// The order of the two series matters: the code below fills the line through index 0 and the
// observations through index 1.
ChartNotice regressionChart(const AnalysisState& capm, const RegressionChartWording& wording) {
  const std::size_t rows = rowsInUse(capm.N, kMaxObservations);
  ChartNotice chart{
      .title = std::string(wording.title),
      .entries = {chartEntry("N", "##", capm.N), chartEntry("Slope B", kFigureMask, capm.BETA),
                  chartEntry("Intercept A", kFigureMask, capm.YINTCPT), chartEntry("R", kFigureMask, capm.R),
                  chartEntry("R Squared", kFigureMask, capm.RSQUARE)},
      .about = {"The observations as points, X across and Y up, and the least-squares",
                "line Y = A + B X fitted through them: its slope B and intercept A are the",
                "form's results. The line runs through the means of X and Y (marked).",
                "R squared is the share of Y's variance the line explains: the closer",
                "the points lie to it, the nearer R squared is to 1.", kChartKeysLine},
      .x = {.name = std::string(wording.xName), .decimals = 3},
      .y = {.name = std::string(wording.yName), .decimals = 3},
      .series = {{.style = ChartSeries::Style::Line, .name = equation(capm), .points = {}},
                 {.style = ChartSeries::Style::Points, .name = "Observations", .points = {}}},
      .marks = {{.at = {capm.XMEAN, capm.YMEAN}, .name = "means"}},
  };
  // Starting from the mean gives both ends a value even when there are no rows; the observations
  // then widen the range.
  double lowest = capm.XMEAN;
  double highest = capm.XMEAN;
  for (std::size_t i = 0; i < rows; ++i) {
    chart.series[1].points.push_back({capm.X[i], capm.Y[i]});
    lowest = std::min(lowest, capm.X[i]);
    highest = std::max(highest, capm.X[i]);
  }
  // Two points are enough for a straight line. With intercept 1, slope 2 and X from 0 to 4 they
  // are (0, 1) and (4, 9).
  for (double x : {lowest, highest}) chart.series[0].points.push_back({x, capm.YINTCPT + capm.BETA * x});
  return chart;
}

}  // namespace koba
