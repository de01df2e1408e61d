#pragma once
// TVPMT0: the menu of the three number-of-periods calculators, and their
// forms on the shared record: NOM, M and two of PV, FV and the payment in;
// N and the years N / M out.

namespace koba {

class Session;
struct TimeValueState;

// Runs the TVPMT0 menu until ESC on it.
void runNumberOfPeriodsMenu(Session& session, TimeValueState& state);

}  // namespace koba
