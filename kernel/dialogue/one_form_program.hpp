#pragma once
// The top level of a program that has one form and no menu: ESC on any field
// hands back to the main menu program.

#include <functional>

namespace koba {

class Session;
struct Form;

// Runs the form; ESC hands over to KOBAMENU, after `beforeHandOver` (which
// tidies what the form left on the engine's screen). Should the hand-over
// fail (its ERROR is shown), the form comes back, so the program never ends
// on its own.
[[noreturn]] void runOneFormProgram(Session& session, const Form& form,
                                    const std::function<void()>& beforeHandOver = {});

}  // namespace koba
