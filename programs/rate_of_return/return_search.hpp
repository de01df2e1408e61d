#pragma once
// The rate-of-return search both RETCALC yield calculators share, in RETCALC's
// words: the kernel's rate per period search and the effective annual return
// it gives over M periods a year.

#include <functional>

#include "kernel/numeric/period_rate_search.hpp"
#include "time_value/growth_rate/growth_rate.hpp"

namespace koba {

// Searches with `accepts` (true at and below the rate sought) and forms the
// annual return. A trial of exactly 0 is evaluated or ends its stage as told;
// a rate above 200% per period is refused with `above200`.
ReturnResults searchReturn(ZeroTrial zeroTrial, double periodsPerYear, const Refusal& above200,
                           const std::function<bool(double trialRate)>& accepts);

}  // namespace koba
