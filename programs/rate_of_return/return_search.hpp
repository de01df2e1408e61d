#pragma once
// The rate-of-return search both RETCALC yield calculators share: the rate
// per period by the step-down search from 2 (200%) down to the millionth, and
// the effective annual return it gives over M periods a year.

#include <functional>
#include <string>

#include "kernel/numeric/step_down_search.hpp"
#include "time_value/growth_rate/growth_rate.hpp"

namespace koba {

// The search's ceiling: a rate per period above it is no result.
inline constexpr double kMostRatePerPeriod = 2;

struct ReturnResults {
  std::string undefinedBecause{};  // what to check when there is no return; empty otherwise
  bool aboveLimit = false;  // the rate per period is above 2 (200%): its ERROR, no result
  bool belowZero = false;   // no rate above 0 fits: the rate is then 0
  double periodRate = 0;    // the search result, a fraction per period, truncated downwards
  double annualReturn = 0;  // (1 + rate)^M - 1, a fraction per year
  double annualReturnPercent = 0;  // round3 of the annual return in %, as shown and printed
};

// Searches with `accepts` (true at and below the rate sought) and forms the
// annual return. A trial of exactly 0 is evaluated or ends its stage as told.
ReturnResults searchReturn(ZeroTrial zeroTrial, double periodsPerYear,
                           const std::function<bool(double trialRate)>& accepts);

}  // namespace koba
