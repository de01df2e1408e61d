#pragma once
// ZZZKOBA1's top menu TVMENU2.AID: the thirteen time value calculators, all
// on one TimeValueState that lasts for the program's run.

namespace koba {

class Session;
struct TimeValueState;

// Runs the menu until ESC on it.
void runTimeValueMenu(Session& session, TimeValueState& state);

}  // namespace koba
