#pragma once
// The rate-of-return search both RETCALC yield calculators share: the rate
// per period by the step-down search from 2 (200%) down to the millionth, and
// the effective annual return it gives over M periods a year.

#include <functional>

#include "kernel/numeric/step_down_search.hpp"
#include "time_value/growth_rate/growth_rate.hpp"

namespace koba {

struct ReturnResults {
  Refusal refusal{};                      // no return defined, or the rate per period is above 2 (200%)
  SearchLimit limit = SearchLimit::None;  // BelowZero: no rate above 0 fits, no figure is formed
  double periodRate = 0;                  // the search result, a fraction per period, truncated downwards
  double annualReturn = 0;                // (1 + rate)^M - 1, a fraction per year
  double annualReturnPercent = 0;         // round3 of the annual return in %, as shown and printed
};

// Searches with `accepts` (true at and below the rate sought) and forms the
// annual return. A trial of exactly 0 is evaluated or ends its stage as told;
// a rate above 200% per period is refused with `above200`.
ReturnResults searchReturn(ZeroTrial zeroTrial, double periodsPerYear, const Refusal& above200,
                           const std::function<bool(double trialRate)>& accepts);

}  // namespace koba
