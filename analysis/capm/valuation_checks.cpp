/*
 * Wraps the comparison of required rate and growth rate as a field check that a form can attach to
 * its rate entries.
 */
#include "analysis/capm/valuation_checks.hpp"

#include "analysis/capm/supernormal_growth.hpp"
#include "analysis/capm/valuation_rates.hpp"
#include "kernel/numeric/refusal.hpp"

namespace koba {

FieldCheck rateAboveGrowthCheck(const double& requiredPercent, const double& growthPercent,
                                std::string continueAt) {
  // The rates are captured by reference, so the test sees the values at the time it runs; both
  // must outlive the check.
  return {.passes = [&requiredPercent,
                     &growthPercent] { return requiredRateAboveGrowth(requiredPercent, growthPercent); },
          .message = std::string(kRateNotAboveGrowth),
          .continueAt = std::move(continueAt)};
}

}  // namespace koba
