#pragma once
// The zero or constant growth model of a share's value: the last dividend
// grows at one rate for ever and is discounted at the required rate,
// VAL = DIV x (1 + g) / (k - g), with k and g the rates as fractions.

#include <string_view>

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

struct ConstantGrowthValue {
  double value = 0;  // VAL
  Refusal refusal{};
};

// Rates in percent. Equal rates divide by zero and give no value; a required
// rate below the growth rate gives the formula's negative value.
ConstantGrowthValue constantGrowthValue(double lastDividend, double requiredPercent, double growthPercent);

// The report of DIV, RRET, GRATE and VAL as they stand.
Report constantGrowthReport(const AnalysisState& capm);

}  // namespace koba
