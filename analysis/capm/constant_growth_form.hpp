#pragma once
// The zero or constant growth form (COMM2.AID): DIV, RRET and GRATE in, the
// share's value VAL out. Its calculation also serves the constant growth page
// of the CAPM-linked valuation.

#include "analysis/analysis_state/capm_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

// VAL from DIV, RRET and GRATE, shown in VAL, and the constant growth report.
// Without a value VAL keeps its earlier figure.
Calculation constantGrowthCalculation(CapmState& capm);

Form constantGrowthForm(Session& session, CapmState& capm);

// Entry from the valuation menu: clearValuation, then the form.
void runConstantGrowthForm(Session& session, CapmState& capm);

}  // namespace koba
