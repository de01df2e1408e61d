/*
 * Keeps a program's top level running: each overload wraps its menu or form in a function, and one
 * endless loop alternates between that function and the hand-over.
 */
#include "kernel/dialogue/hand_back.hpp"

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/process/hand_over.hpp"

namespace koba {

void runHandingBack(Session& session, const std::function<void()>& top) {
  for (;;) {
    top();
    // Coming back from this call means the hand-over failed, so the loop runs the top again.
    handOver(session.link(), session.printer(), "KOBAMENU");
  }
}

void runHandingBack(Session& session, const Menu& topMenu) {
  runHandingBack(session, [&] { runMenuLoop(session, topMenu); });
}

void runHandingBack(Session& session, const Form& onlyForm) {
  runHandingBack(session, [&] { runForm(session, onlyForm); });
}

}  // namespace koba
