#pragma once
// The risk and return statistics menu (RISK1.AID): the probability
// distribution, the historic series and the simple linear regression. KOBAMENU
// shows it for main menu item 2; ZZZKOBA2 starts in it.

namespace koba {

class Session;
struct CapmState;

// Runs the menu until ESC; the regression keeps its values in capm.
void runRiskMenu(Session& session, CapmState& capm);

}  // namespace koba
