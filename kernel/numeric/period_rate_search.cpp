#include "kernel/numeric/period_rate_search.hpp"

#include <string>

#include "kernel/numeric/compound_rate.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {

Refusal above200Percent(std::string_view figure, std::string_view entries) {
  return failedCheck("THE " + std::string(figure) + " IS GREATER THAN 200% ... CHECK " +
                     std::string(entries) + ".");
}

ReturnResults searchPeriodRate(const PeriodRateSearch& search,
                               const std::function<bool(double trialRate)>& accepts) {
  // Six stages from 2 down in steps of 0.1: the rate per period to six decimals.
  const StepDownPlan plan{
      .start = kMostRatePerPeriod, .firstStep = 0.1, .stages = 6, .zeroTrial = search.zeroTrial};
  const SearchResult found = stepDownSearch(plan, accepts);
  // The search covers no negative rate: one that ends below 0 found no rate.
  if (found.limit == SearchLimit::BelowZero) return {.limit = SearchLimit::BelowZero};
  ReturnResults rate{.periodRate = found.value};
  // The ceiling, 2.11111, lies above 200% too: a rate the search cannot reach is refused here.
  if (rate.periodRate > kMostRatePerPeriod) {
    rate.refusal = search.above200;
    return rate;
  }
  rate.annualReturn = effectiveAnnualRate(rate.periodRate, search.periodsPerYear);
  rate.annualReturnPercent = round3(rate.annualReturn * 100);
  // Many periods a year can carry the yearly figure beyond a double's range.
  rate.refusal = unlessFinite({rate.annualReturnPercent}, search.tooLarge);
  return rate;
}

}  // namespace koba
