#pragma once
// The CAPM-linked valuation, CAPM menu item 4: a menu picks the growth model
// (CAPM1-4.AID), then a two-page dialogue computes the required return on the
// security market line (first page, CAPM3.AID) and values the share at that
// rate (second page, COMM2.AID or COMM3.AID). PGD and PGU move between the
// pages; a page shown after PGU re-displays what it holds. F9 opens a print
// choice of the CAPM report, the valuation report or both.

namespace koba {

class Session;
struct AnalysisState;

// What the dialogue remembers from one run to the next, for the whole run of
// the program: whether its pages re-display their values (the user went back
// with PGU), which holds only while the record has not been cleared since.
struct LinkedValuationMemory {
  bool returning = false;
  unsigned recordClears = 0;  // AnalysisState::clears when the dialogue was last left
};

// The model menu; returns to the CAPM menu after one choice. Nothing is
// cleared: the pages start from what the record holds.
void runLinkedMenu(Session& session, AnalysisState& capm, LinkedValuationMemory& memory);

}  // namespace koba
