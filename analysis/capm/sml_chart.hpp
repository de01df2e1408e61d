#pragma once
// The security market line's chart: the required return for every beta from
// 0 to 2 (or on to the security's beta, either side), each from the same
// calculation as the form's RRET, with the risk-free return at beta 0, the
// market at beta 1 and the security at its beta marked.

#include "analysis/analysis_state/analysis_state.hpp"
#include "engine_contract/chart_notice.hpp"

namespace koba {

inline constexpr int kSmlChartSteps = 100;

// capm holds the entries and the RRET the form shows.
ChartNotice smlChart(const AnalysisState& capm);

}  // namespace koba
