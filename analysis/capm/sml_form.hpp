#pragma once
// The security market line form (CAPM3.AID): BETA, RFRATE and MKTRATE in,
// the required return RRET (also REQRATE) out. Its calculation also serves the
// first page of the CAPM-linked valuation.

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

class EngineLink;

// RRET and REQRATE from BETA, RFRATE and MKTRATE, shown in the REQRATE field,
// and the CAPM report. Figures with no finite return store nothing.
Calculation smlCalculation(AnalysisState& capm);

// Nothing is cleared at entry: the fields start from what the record holds.
Form smlForm(Session& session, AnalysisState& capm);

}  // namespace koba
