#include "programs/rate_of_return/return_search.hpp"

#include "kernel/numeric/compound_rate.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {

ReturnResults searchReturn(ZeroTrial zeroTrial, double periodsPerYear, const Refusal& above200,
                           const std::function<bool(double trialRate)>& accepts) {
  // Six stages from 2 down in steps of 0.1: the rate per period to six decimals.
  const StepDownPlan plan{.start = 2, .firstStep = 0.1, .stages = 6, .zeroTrial = zeroTrial};
  const SearchResult found = stepDownSearch(plan, accepts);
  // The search covers no negative rate: one that ends below 0 found no rate.
  if (found.limit == SearchLimit::BelowZero) return {.limit = SearchLimit::BelowZero};
  ReturnResults results{.periodRate = found.value};
  // The ceiling, 2.11111, lies above 200% too: a rate the search cannot reach is refused here.
  if (results.periodRate > kMostRatePerPeriod) {
    results.refusal = above200;
    return results;
  }
  results.annualReturn = effectiveAnnualRate(results.periodRate, periodsPerYear);
  results.annualReturnPercent = round3(results.annualReturn * 100);
  // Many periods a year can carry the yearly figure beyond a double's range.
  results.refusal = unlessFinite({results.annualReturnPercent}, "THE RETURN IS TOO LARGE TO SHOW");
  return results;
}

}  // namespace koba
