#pragma once
// Simple linear regression: the least-squares line Y = A + B X through up to 16
// observation pairs, with the correlation, the coefficient of determination and
// the mean, variance and standard deviation of X and of Y. Risk menu item 3.
// The observations and results live in AnalysisState, where the beta and CAPM
// forms find them; the beta form runs these routines on its own screen.

#include <string_view>

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

// What to check when no line can be fitted: N below 2 (a line needs two
// points, the variances divide by N - 1); all X equal (Sxx within the
// rounding error of the sum of squares); all Y equal (the same test on Syy);
// a sum, a spread or a result beyond the range of a double.
inline constexpr std::string_view kTooFewObservations = "A LINE NEEDS AT LEAST 2 OBSERVATIONS (N)";
inline constexpr std::string_view kNoSpreadInX = "ALL X VALUES ARE EQUAL: NO SLOPE CAN BE FOUND";
inline constexpr std::string_view kNoSpreadInY = "ALL Y VALUES ARE EQUAL: NO CORRELATION";
inline constexpr std::string_view kRegressionOutOfRange = "FIGURES TOO LARGE OR TOO SMALL TO FIT";

// A refused calculation leaves every result as it was.
Refusal calculateRegression(AnalysisState& capm);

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
