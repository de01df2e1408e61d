#pragma once
// TVAMOR on the shared record: the loan form (NOM, M, YRS, PV in; the level
// payment out, in PMT elements 1 to 3), PgDn to the schedule screen of 12
// payments a page, and the print choice of the payment report or the whole
// printed schedule, over either screen.

namespace koba {

class Session;
struct TimeValueState;

// Runs the loan form until ESC on it.
void runLoanCalculator(Session& session, TimeValueState& state);

}  // namespace koba
