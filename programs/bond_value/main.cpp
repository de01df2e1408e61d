// DURCALC: a bond's market value and duration, on one form. ESC on any field
// hands back to the main menu.

#include "kernel/dialogue/hand_back.hpp"
#include "kernel/dialogue/session.hpp"
#include "programs/bond_value/bond_value_form.hpp"

int main() {
  koba::Session session({.name = "DURCALC", .library = "KOBA2.LBR"});
  koba::BondValueValues values;
  const koba::Form form = koba::bondValueForm(session, values);
  koba::runHandingBack(session, form);
}
