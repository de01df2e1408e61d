#pragma once
// Beta by regression: the simple linear regression of the stock's returns (Y)
// on the market's returns (X), whose slope is the stock's beta. The
// calculation is the regression's own; only the report's wording differs.

#include "analysis/analysis_state/analysis_state.hpp"
#include "analysis/risk/linear_regression.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

inline constexpr RegressionWording kBetaWording = {
    .title = "***             BETA CALCULATION  (SIMPLE LINEAR REGRESSION)               *****",
    .slopeLine = "                                       Beta = #########.###",
};

// The regression report of the observations and results as they stand, worded for beta.
Report betaReport(const AnalysisState& capm);

}  // namespace koba
