// HANDBACK: a test-only program whose top menu hands back to KOBAMENU, which
// is not installed beside it, so that each ESC shows the hand-over's ERROR
// and the top menu comes back.

#include "kernel/dialogue/hand_back.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"

int main() {
  koba::Session session({.name = "HANDBACK", .library = "TEST.LBR"});
  koba::runHandingBack(session, koba::Menu{.screen = "TOPMENU.AID"});
}
