#pragma once
// BONDRATE's one form: the bond's figures in, the current yield and the yield
// to maturity out.

#include "kernel/dialogue/form.hpp"
#include "programs/bond_yield/bond_yield.hpp"

namespace koba {

class EngineLink;

struct BondYieldDialogue {
  BondYieldInputs inputs;
  // A search-limit message is on the message line until a calculation within
  // the limits clears it.
  bool limitMessageShown = false;
};

Form bondYieldForm(Session& session, BondYieldDialogue& dialogue);

// Clears a search-limit message that is still shown (FK5, and before ESC
// hands over), so it does not stay on an empty form or on the main menu.
void clearSearchLimitMessage(EngineLink& link, BondYieldDialogue& dialogue);

}  // namespace koba
