#pragma once
// The zero or constant growth form (COMM2.AID): DIV, RRET and GRATE in, the
// share's value VAL out. Its routines also serve the constant growth page of
// the CAPM-linked valuation.

#include "analysis/analysis_state/capm_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

class EngineLink;

// VAL from DIV, RRET and GRATE, shown unless printing. False (after the
// ERROR) when there is no value: VAL keeps its earlier figure, nothing is shown.
bool computeConstantGrowth(EngineLink& link, CapmState& capm);

// computeConstantGrowth, then the constant growth report; nothing without a value.
void printConstantGrowthReport(Session& session, CapmState& capm);

Form constantGrowthForm(Session& session, CapmState& capm);

// Entry from the valuation menu: clearValuation, then the form.
void runConstantGrowthForm(Session& session, CapmState& capm);

}  // namespace koba
