#pragma once
// The entry checks of the valuation forms and pages, each with its ERROR and
// the field where the dialogue goes on.

#include <string>

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

// The rate test, made whenever a rate is entered: the required rate (percent)
// above the growth rate (percent), else its ERROR and on at `continueAt`.
FieldCheck rateAboveGrowthCheck(const double& requiredPercent, const double& growthPercent,
                                std::string continueAt);

// YEARS is refused, at YEARS again, unless it is a row count of the dividend table.
FieldCheck supernormalYearsCheck(const AnalysisState& capm);

}  // namespace koba
