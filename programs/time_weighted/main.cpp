// GEOMEAN: the time-weighted rate of return of up to 12 years, on one form.
// ESC on any field hands back to the main menu.

#include "kernel/dialogue/session.hpp"
#include "programs/time_weighted/time_weighted_form.hpp"

int main() {
  koba::Session session({.name = "GEOMEAN", .library = "KOBA2.LBR"});
  koba::TimeWeightedValues values;
  const koba::Form form = koba::timeWeightedForm(session, values);
  for (;;) {
    koba::runForm(session, form);
    // Returns only when KOBAMENU cannot be started; that ERROR is shown and the form comes back.
    koba::handOver(session, "KOBAMENU");
  }
}
