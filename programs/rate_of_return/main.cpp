// RETCALC: the rates of return of an annuity, of unequal payments and of
// growth, on one record the three calculators share. ESC on its menu hands
// back to the main menu.

#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/menu_program.hpp"
#include "kernel/dialogue/session.hpp"
#include "programs/rate_of_return/return_forms.hpp"

namespace {

using namespace koba;

MenuItem formItem(Session& session, ReturnDialogue& dialogue, int number, const Form& form) {
  return {number, [&session, &dialogue, &form] {
            runForm(session, form);
            // A below-zero note belongs to the form just left, not to the menu.
            dialogue.limit.clear(session.link());
          }};
}

}  // namespace

int main() {
  Session session({.name = "RETCALC", .library = "KOBA2.LBR"});
  ReturnDialogue dialogue;
  const Form annuity = annuityYieldForm(session, dialogue);
  const Form unequal = unequalYieldForm(session, dialogue);
  const Form growth = growthRateForm(session, dialogue);
  runMenuProgram(session, {.screen = "RETCALC.AID",
                           .items = {formItem(session, dialogue, 1, annuity), formItem(session, dialogue, 2, unequal),
                                     formItem(session, dialogue, 3, growth)},
                           .choice = MenuChoice::Rounded});
}
