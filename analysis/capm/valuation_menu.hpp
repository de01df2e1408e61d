#pragma once
// The common stock valuation menu (COMM1.AID): the constant growth and the
// supernormal growth forms. Main menu item 4 and CAPM menu item 3.

namespace koba {

class Session;
struct AnalysisState;

// Runs the menu until ESC.
void runValuationMenu(Session& session, AnalysisState& capm);

}  // namespace koba
