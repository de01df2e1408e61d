#pragma once
// The beta form (CAPM2.AID): the regression's observation entry and results
// on the CAPM menu's own screen, printed as the beta report.

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

Form betaForm(Session& session, AnalysisState& capm);

// Entry from the CAPM menu: clearCapm, then the form.
void runBetaForm(Session& session, AnalysisState& capm);

}  // namespace koba
