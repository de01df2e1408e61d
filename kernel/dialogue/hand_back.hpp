#pragma once
// The top level of every program that hands back to the main menu program:
// its top menu, or its only form, runs until ESC, then KOBAMENU takes over.

#include <functional>

namespace koba {

class Session;
struct Form;
struct Menu;

// Runs `top` until it returns, then hands over to KOBAMENU. Should the
// hand-over fail (its ERROR is shown), `top` runs again, so the program never
// ends on its own.
[[noreturn]] void runHandingBack(Session& session, const std::function<void()>& top);
[[noreturn]] void runHandingBack(Session& session, const Menu& topMenu);
[[noreturn]] void runHandingBack(Session& session, const Form& onlyForm);

}  // namespace koba
