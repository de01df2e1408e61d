/*
 * Hands a yield calculator's test of a trial rate to the kernel's period-rate search, adding only
 * the wording for a return too large to show.
 */
#include "programs/rate_of_return/return_search.hpp"

namespace koba {

ReturnResults searchReturn(ZeroTrial zeroTrial, double periodsPerYear, const Refusal& above200,
                           const std::function<bool(double trialRate)>& accepts) {
  return searchPeriodRate({.periodsPerYear = periodsPerYear,
                           .zeroTrial = zeroTrial,
                           .above200 = above200,
                           .tooLarge = "THE RETURN IS TOO LARGE TO SHOW"},
                          accepts);
}

}  // namespace koba
