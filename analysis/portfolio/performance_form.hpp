#pragma once
// The performance measures form PRTPRF.AID (main menu item 13). Its market
// rate is AnalysisState's MKTRATE, the one the CAPM forms enter. Nothing is
// cleared at entry.

#include "analysis/analysis_state/analysis_state.hpp"
#include "analysis/portfolio/portfolio_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

Form performanceForm(Session& session, PortfolioState& portfolio, AnalysisState& capm);

}  // namespace koba
