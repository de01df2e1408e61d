// BONDRATE: a bond's yield to maturity and current yield, on one form. ESC on
// any field hands back to the main menu.

#include "kernel/dialogue/session.hpp"
#include "programs/bond_yield/bond_yield_form.hpp"

int main() {
  koba::Session session({.name = "BONDRATE", .library = "KOBA2.LBR"});
  koba::BondYieldDialogue dialogue;
  const koba::Form form = koba::bondYieldForm(session, dialogue);
  for (;;) {
    koba::runForm(session, form);
    // Returns only when KOBAMENU cannot be started; that ERROR is shown and the form comes back.
    koba::handOver(session, "KOBAMENU");
  }
}
