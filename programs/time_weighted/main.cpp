// GEOMEAN: the time-weighted rate of return of up to 12 years, on one form.
// ESC on any field hands back to the main menu.

#include "kernel/dialogue/hand_back.hpp"
#include "kernel/dialogue/session.hpp"
#include "programs/time_weighted/time_weighted_form.hpp"

int main() {
  koba::Session session({.name = "GEOMEAN", .library = "KOBA2.LBR"});
  koba::TimeWeightedValues values;
  const koba::Form form = koba::timeWeightedForm(session, values);
  koba::runHandingBack(session, form);
}
