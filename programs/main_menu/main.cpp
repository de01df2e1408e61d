// KOBAMENU: the entry program of the suite. ESC on the main menu ends the run.

#include <cstdlib>

#include "kernel/dialogue/session.hpp"
#include "programs/main_menu/main_menu.hpp"

int main() {
  koba::Session session({.name = "KOBAMENU", .library = "KOBA2.LBR"});
  koba::runMainMenu(session);
  return EXIT_SUCCESS;
}
