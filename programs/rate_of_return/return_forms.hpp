#pragma once
// RETCALC's three forms, each on the program's one record: the annuity yield
// (TVYLD1.AID), the unequal-payment yield (TVYLD2.AID) and the growth rate
// (TVYLD3.AID).

#include "kernel/dialogue/form.hpp"
#include "programs/rate_of_return/return_record.hpp"
#include "programs/rate_of_return/return_search.hpp"
#include "time_value/growth_rate/growth_rate.hpp"

namespace koba {

// What the three forms work on for the whole run of RETCALC: the shared
// record, and what each form shows and prints from its last calculation that
// had a result.
struct ReturnValues {
  ReturnRecord record;
  ReturnResults annuityShown;
  ReturnResults unequalShown;
  GrowthRateResults growthShown;
};

Form annuityYieldForm(Session& session, ReturnValues& values);
Form unequalYieldForm(Session& session, ReturnValues& values);
Form growthRateForm(Session& session, ReturnValues& values);

// FK5 on any of the three: the record's reset, and no search-limit note stays.
void clearReturnEntries(Session& session, ReturnRecord& record);

}  // namespace koba
