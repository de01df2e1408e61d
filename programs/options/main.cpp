// CALLPUT: Black-Scholes option values and the implied volatility of a call,
// on one set of values the two calculators share. ESC on its menu hands back
// to the main menu.

#include "kernel/dialogue/hand_back.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"
#include "programs/options/black_scholes_form.hpp"
#include "programs/options/implied_volatility_form.hpp"

int main() {
  using namespace koba;
  Session session({.name = "CALLPUT", .library = "KOBA2.LBR"});
  OptionDialogue dialogue;
  const Form blackScholes = blackScholesForm(session, dialogue);
  const Form implied = impliedVolatilityForm(session, dialogue);
  runHandingBack(session, Menu{.screen = "OPTIONM.AID",
                               .items = {{1, [&] { runForm(session, blackScholes); }},
                                         {2, [&] { runForm(session, implied); }}},
                               .itemNumbers = ItemNumbers::Nearest});
}
