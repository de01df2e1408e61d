#pragma once
// The beta and CAPM menu (CAPM1.AID), main menu item 5: beta by regression,
// the security market line, the valuation menu and the CAPM-linked valuation,
// all on the record the analysis calculators share.

namespace koba {

class Session;
struct AnalysisState;
struct LinkedValuationMemory;

// Runs the menu until ESC.
void runCapmMenu(Session& session, AnalysisState& capm, LinkedValuationMemory& linked);

}  // namespace koba
