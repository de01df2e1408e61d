#pragma once
// RETCALC's three forms, each on the program's one record: the annuity yield
// (TVYLD1.AID), the unequal-payment yield (TVYLD2.AID) and the growth rate
// (TVYLD3.AID).

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/limit_message.hpp"
#include "programs/rate_of_return/return_record.hpp"

namespace koba {

// What the three forms work on for the whole run of RETCALC.
struct ReturnDialogue {
  ReturnRecord record;
  // A yield search that ended below zero says so until the next calculation.
  LimitMessage limit;
};

Form annuityYieldForm(Session& session, ReturnDialogue& dialogue);
Form unequalYieldForm(Session& session, ReturnDialogue& dialogue);
Form growthRateForm(Session& session, ReturnDialogue& dialogue);

}  // namespace koba
