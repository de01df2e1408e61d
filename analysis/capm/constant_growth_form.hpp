#pragma once
// The zero or constant growth form (COMM2.AID): DIV, RRET and GRATE in, the
// share's value VAL out. Its calculation also serves the constant growth page
// of the CAPM-linked valuation.

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

// VAL from DIV, RRET and GRATE, shown in VAL, and the constant growth report.
// Without a value VAL keeps its earlier figure.
Calculation constantGrowthCalculation(AnalysisState& capm);

Form constantGrowthForm(Session& session, AnalysisState& capm);

// Entry from the valuation menu: clearValuation, then the form.
void runConstantGrowthForm(Session& session, AnalysisState& capm);

}  // namespace koba
