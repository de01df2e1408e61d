// RETCALC: the rates of return of an annuity, of unequal payments and of
// growth, on one record the three calculators share. ESC on its menu hands
// back to the main menu.

#include "kernel/dialogue/hand_back.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"
#include "programs/rate_of_return/annuity_yield_form.hpp"
#include "programs/rate_of_return/unequal_yield_form.hpp"
#include "time_value/growth_rate/growth_rate_form.hpp"

namespace {

using namespace koba;

MenuItem formItem(Session& session, int number, const Form& form) {
  return {number, [&session, &form] {
            runForm(session, form);
            // A search-limit note belongs to the form just left, not to the menu.
            session.clearLimitMessage();
          }};
}

}  // namespace

int main() {
  Session session({.name = "RETCALC", .library = "KOBA2.LBR"});
  ReturnValues values;
  const Form annuity = annuityYieldForm(session, values);
  const Form unequal = unequalYieldForm(session, values);
  // The growth rate works on RETCALC's record, r standing for its rate.
  GrowthRateDialogue growthDialogue{.record = growthRateRecord(values.record),
                                    .clear = [&] { clearReturnEntries(session, values.record); }};
  const Form growth = growthRateForm(session, growthDialogue);
  runHandingBack(session, Menu{.screen = "RETCALC.AID",
                               .items = {formItem(session, 1, annuity), formItem(session, 2, unequal),
                                         formItem(session, 3, growth)},
                               .itemNumbers = ItemNumbers::Nearest});
}
