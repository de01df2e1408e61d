#pragma once
// The risk and return statistics menu (RISK1.AID): the probability
// distribution, the historic series and the simple linear regression. KOBAMENU
// shows it for main menu item 2; ZZZKOBA2 starts in it.

#include "analysis/risk/historic_series.hpp"

namespace koba {

class Session;
struct AnalysisState;

// The values of the risk calculators that last for the whole run of the
// program (the probability calculator starts afresh on every visit).
struct RiskValues {
  HistoricState historic;
};

// Runs the menu until ESC; the regression keeps its values in capm.
void runRiskMenu(Session& session, AnalysisState& capm, RiskValues& values);

}  // namespace koba
