#pragma once
// The security market line form (CAPM3.AID): BETA, RFRATE and MKTRATE in,
// the required return RRET (also REQRATE) out. Its routines also serve the
// first page of the CAPM-linked valuation.

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

class EngineLink;

// RRET and REQRATE from BETA, RFRATE and MKTRATE, and RRET shown in the
// REQRATE field unless printing. False (after the ERROR) when the figures give
// no finite return: nothing is stored or shown.
bool computeSml(EngineLink& link, AnalysisState& capm);

// BETA, MKTRATE, RFRATE and, when `withResult`, the required return RRET in the REQRATE field.
void showCapmInputs(EngineLink& link, const AnalysisState& capm, bool withResult = true);

// computeSml, then the CAPM report; nothing is printed when it has no result
// (false).
bool printCapmReport(Session& session, AnalysisState& capm);

// Nothing is cleared at entry: the fields start from what the record holds.
Form smlForm(Session& session, AnalysisState& capm);

}  // namespace koba
