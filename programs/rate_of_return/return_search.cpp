#include "programs/rate_of_return/return_search.hpp"

#include <cmath>

#include "kernel/numeric/rounding.hpp"

namespace koba {

ReturnResults searchReturn(ZeroTrial zeroTrial, double periodsPerYear, const Refusal& above200,
                           const std::function<bool(double trialRate)>& accepts) {
  // Six stages from 2 down in steps of 0.1: the rate per period to six decimals.
  const StepDownPlan plan{.start = 2, .firstStep = 0.1, .stages = 6, .zeroTrial = zeroTrial};
  const SearchResult found = stepDownSearch(plan, accepts);
  ReturnResults results{.periodRate = found.value};
  if (results.periodRate > kMostRatePerPeriod) {
    results.refusal = above200;
    return results;
  }
  results.limit = found.limit;
  results.annualReturn = std::pow(1 + results.periodRate, periodsPerYear) - 1;
  results.annualReturnPercent = round3(results.annualReturn * 100);
  // Many periods a year can carry the yearly figure beyond a double's range.
  results.refusal = unlessFinite({results.annualReturnPercent}, "THE RETURN IS TOO LARGE TO SHOW");
  return results;
}

}  // namespace koba
