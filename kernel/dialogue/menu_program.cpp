/*
 * Alternates for ever between the menu loop and the hand-over, which returns only on failure.
 */
#include "kernel/dialogue/menu_program.hpp"

#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {

void runMenuProgram(Session& session, const Menu& menu) {
  for (;;) {
    runMenuLoop(session, menu);
    handOver(session, "KOBAMENU");
  }
}

}  // namespace koba
