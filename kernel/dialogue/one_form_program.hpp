#pragma once
// The top level of a program that has one form and no menu: ESC on any field
// hands back to the main menu program.

namespace koba {

class Session;
struct Form;

// Runs the form; ESC hands over to KOBAMENU. Should that fail (its ERROR is
// shown), the form comes back, so the program never ends on its own.
[[noreturn]] void runOneFormProgram(Session& session, const Form& form);

}  // namespace koba
