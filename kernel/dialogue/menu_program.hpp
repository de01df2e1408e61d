#pragma once
// The top level of a program whose top menu hands back to the main menu
// program: ESC on that menu hands over to KOBAMENU.

namespace koba {

class Session;
struct Menu;

// Runs the menu loop; ESC hands over to KOBAMENU. Should the hand-over fail
// (its ERROR is shown), the menu comes back, so the program never ends on its own.
[[noreturn]] void runMenuProgram(Session& session, const Menu& menu);

}  // namespace koba
