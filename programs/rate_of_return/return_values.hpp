#pragma once
// What RETCALC's own two forms, the annuity yield (TVYLD1.AID) and the
// unequal-payment yield (TVYLD2.AID), work on. The third, the growth rate, is
// the time-value form run on the same record.

#include "programs/rate_of_return/return_record.hpp"
#include "programs/rate_of_return/return_search.hpp"

namespace koba {

// What the two forms work on for the whole run of RETCALC: the shared
// record, and what each form shows and prints from its last calculation that
// had a result (the annuity's return A, the unequal payments' own rate and
// yield A2).
struct ReturnValues {
  ReturnRecord record;
  ReturnResults annuityShown;
  ReturnResults unequalShown;
};

}  // namespace koba
