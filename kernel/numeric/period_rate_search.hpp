#pragma once
// The rate per period the growth rate and RETCALC's yields find: the decimal
// step-down search from 2 (200% per period) down to the millionth, truncated
// downwards, refused above 200%, and the effective yearly rate it compounds to
// over M periods a year, rounded as shown and printed.

#include <functional>
#include <string_view>

#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/step_down_search.hpp"

namespace koba {

// The search from 2 down stops at 2.11111 at most: a rate per period above 2
// is no result. The refusal names the figure and the entries to check:
// "THE <figure> IS GREATER THAN 200% ... CHECK <entries>."
inline constexpr double kMostRatePerPeriod = 2;
Refusal above200Percent(std::string_view figure, std::string_view entries);

struct PeriodRateSearch {
  double periodsPerYear = 0;  // M
  ZeroTrial zeroTrial = ZeroTrial::Evaluate;
  Refusal above200{};           // given for a rate per period above 2
  std::string_view tooLarge{};  // undefinedResult(tooLarge) when the yearly figure is not finite
};

struct ReturnResults {
  // No return: the rate per period is above 2, the yearly figure is not finite,
  // or (set by the caller) the entries give none.
  Refusal refusal{};
  // BelowZero: no rate of 0 or more fits, and no figure is formed. None when refused above 2.
  SearchLimit limit = SearchLimit::None;
  double periodRate = 0;           // a fraction per period, truncated downwards; kept when above 2
  double annualReturn = 0;         // (1 + rate)^M - 1, a fraction per year
  double annualReturnPercent = 0;  // round3 of the annual return in %, as shown and printed
};

// Searches with `accepts` (true at and below the rate sought); the yearly
// figures stay 0 when the rate is refused above 2.
ReturnResults searchPeriodRate(const PeriodRateSearch& search,
                               const std::function<bool(double trialRate)>& accepts);

}  // namespace koba
