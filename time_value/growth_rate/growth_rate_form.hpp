#pragma once
// TVYLD3's form: M, YRS, PV and FV in, the effective yearly growth rate out.
// It works on the record of the program that runs it (ZZZKOBA1's
// TimeValueState, RETCALC's own values) and clears with that program's FK5.

#include <functional>

#include "kernel/dialogue/form.hpp"
#include "time_value/growth_rate/growth_rate.hpp"

namespace koba {

struct GrowthRateDialogue {
  GrowthRateRecord record;
  std::function<void()> clear;  // the program's FK5: its values to 0, as it keeps them
  // The last rate found, as shown (RATE) and as printed.
  GrowthRateResults results{};
};

// The YRS field of a search limited to 72 periods (TVYLD3 here, RETCALC's
// annuity yield on TVYLD1): it forms N = M x YRS and refuses an N above 72,
// going back to M. The record's values must outlive the field.
FormField growthYearsField(GrowthRateRecord record);

// The form refers to the dialogue, which must outlive it.
Form growthRateForm(Session& session, GrowthRateDialogue& dialogue);

}  // namespace koba
