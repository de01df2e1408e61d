// ZZZKOBA1: the time value of money calculators under one menu. ESC on the
// menu hands back to the main menu.

#include "kernel/dialogue/hand_back.hpp"
#include "kernel/dialogue/session.hpp"
#include "programs/time_value_menu/time_value_menu.hpp"
#include "time_value/time_value_state/time_value_state.hpp"

int main() {
  koba::Session session({.name = "ZZZKOBA1", .library = "KOBA1.LBR"});
  session.link().message("Please Wait ... Loading Program");
  session.link().message(" ");
  koba::TimeValueState state;
  koba::runHandingBack(session, [&] { koba::runTimeValueMenu(session, state); });
}
