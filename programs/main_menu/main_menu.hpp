#pragma once
// KOBAMENU's main menu: the hub that runs the analysis calculators and hands
// over to the other programs of the suite.

namespace koba {

class Session;

// Runs the main menu until ESC.
void runMainMenu(Session& session);

}  // namespace koba
