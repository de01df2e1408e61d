// RETCALC: the rates of return of an annuity, of unequal payments and of
// growth, on one record the three calculators share. ESC on its menu hands
// back to the main menu.

#include "kernel/dialogue/hand_back.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"
#include "programs/rate_of_return/annuity_yield_form.hpp"
#include "programs/rate_of_return/unequal_yield_form.hpp"
#include "time_value/growth_rate/growth_rate_form.hpp"

int main() {
  using namespace koba;
  Session session({.name = "RETCALC", .library = "KOBA2.LBR"});
  ReturnValues values;
  const Form annuity = annuityYieldForm(session, values);
  const Form unequal = unequalYieldForm(session, values);
  // The growth rate works on RETCALC's record, r standing for its rate.
  GrowthRateDialogue growthDialogue{.record = growthRateRecord(values.record),
                                    .clear = [&] { resetEntries(values.record); }};
  const Form growth = growthRateForm(session, growthDialogue);
  runHandingBack(session, Menu{.screen = "RETCALC.AID",
                               .items = {{1, [&] { runForm(session, annuity); }},
                                         {2, [&] { runForm(session, unequal); }},
                                         {3, [&] { runForm(session, growth); }}},
                               .itemNumbers = ItemNumbers::Nearest});
}
