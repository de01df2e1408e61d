#pragma once
// The zero or constant growth form (COMM2.AID): DIV, RRET and GRATE in, the
// share's value VAL out. Its routines also serve the constant growth page of
// the CAPM-linked valuation.

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

class EngineLink;

// VAL from DIV, RRET and GRATE, shown unless printing. False (after the
// ERROR) when there is no value: VAL keeps its earlier figure, nothing is shown.
bool computeConstantGrowth(EngineLink& link, AnalysisState& capm);

// computeConstantGrowth, then the constant growth report; nothing without a value.
void printConstantGrowthReport(Session& session, AnalysisState& capm);

Form constantGrowthForm(Session& session, AnalysisState& capm);

// Entry from the valuation menu: clearValuation, then the form.
void runConstantGrowthForm(Session& session, AnalysisState& capm);

}  // namespace koba
