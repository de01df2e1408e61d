#pragma once
// The regression's chart: the observations as points and the fitted line
// Y = A + B X across them, its equation in the legend, and the means of X and
// Y, through which the line runs, marked. The beta form shows the same chart
// of the stock's returns against the market's.

#include <string_view>

#include "analysis/analysis_state/analysis_state.hpp"
#include "engine_contract/chart_notice.hpp"

namespace koba {

struct RegressionChartWording {
  std::string_view title;
  std::string_view xName;
  std::string_view yName;
};

inline constexpr RegressionChartWording kRegressionChartWording = {
    .title = "SIMPLE LINEAR REGRESSION", .xName = "X", .yName = "Y"};
inline constexpr RegressionChartWording kBetaChartWording = {
    .title = "BETA OF A STOCK", .xName = "Market return X, %", .yName = "Stock return Y, %"};

// capm holds the observations and the results of their fit, as the form shows them.
ChartNotice regressionChart(const AnalysisState& capm,
                            const RegressionChartWording& wording = kRegressionChartWording);

}  // namespace koba
