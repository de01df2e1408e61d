// BONDRATE: a bond's yield to maturity and current yield, on one form. ESC on
// any field hands back to the main menu.

#include "kernel/dialogue/hand_back.hpp"
#include "kernel/dialogue/session.hpp"
#include "programs/bond_yield/bond_yield_form.hpp"

int main() {
  koba::Session session({.name = "BONDRATE", .library = "KOBA2.LBR"});
  koba::BondYieldValues values;
  const koba::Form form = koba::bondYieldForm(session, values);
  koba::runHandingBack(session, form);
}
