#pragma once
// Simple linear regression: the least-squares line Y = A + B X through up to 16
// observation pairs, with the correlation, the coefficient of determination and
// the mean, variance and standard deviation of X and of Y. Risk menu item 3.
// The observations and results live in AnalysisState, where the beta and CAPM
// forms find them; the beta form runs these routines on its own screen.

#include <string_view>

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

enum class RegressionOutcome {
  Computed,
  TooFewObservations,  // N below 2: a line needs two points, the variances divide by N - 1
  NoSpreadInX,         // all X equal: Sxx within the rounding error of the sum of squares
  NoSpreadInY,         // all Y equal, the same test on Syy
  OutOfRange,          // a sum, a spread or a result beyond the range of a double
};

// A calculation that stops leaves every result as it was.
RegressionOutcome calculateRegression(AnalysisState& capm);

// What to check when a calculation stopped; empty for a complete one.
std::string_view regressionStopReason(RegressionOutcome outcome);

// The report's title and the label line of the slope, which the beta form words its own way.
struct RegressionWording {
  std::string_view title;
  std::string_view slopeLine;
};

inline constexpr RegressionWording kRegressionWording = {
    .title = "*****                     SIMPLE LINEAR REGRESSION                       *****",
    .slopeLine = "                                      Slope = #########.###",
};

Report regressionReport(const AnalysisState& capm, const RegressionWording& wording = kRegressionWording);

}  // namespace koba
