/*
 * Runs the form, then the optional tidying, then the hand-over, and starts again if the hand-over
 * returns.
 */
#include "kernel/dialogue/one_form_program.hpp"

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {

void runOneFormProgram(Session& session, const Form& form, const std::function<void()>& beforeHandOver) {
  for (;;) {
    runForm(session, form);
    if (beforeHandOver) beforeHandOver();
    handOver(session, "KOBAMENU");
  }
}

}  // namespace koba
