/*
 * Values a share from its last dividend and two percent rates, and lays out the printed report.
 * The calculation takes plain numbers and returns a value or a refusal; the report only reads the
 * record, so VAL must have been stored before it is built.
 */
#include "analysis/capm/constant_growth.hpp"

#include <cmath>

#include "analysis/capm/valuation_rates.hpp"
#include "kernel/numeric/percent.hpp"

namespace koba {

// With a dividend of 2, a required rate of 12 and growth of 5, this gives 2 x 1.05 / 0.07 = 30.
ConstantGrowthValue constantGrowthValue(double lastDividend, double requiredPercent, double growthPercent) {
  const double k = percentToFraction(requiredPercent, RateScaling::TimesHundredth);
  const double g = percentToFraction(growthPercent, RateScaling::TimesHundredth);
  if (k - g == 0) return {.refusal = undefinedResult(kRatesEqual)};
  const double value = lastDividend * (1 + g) / (k - g);
  // Catches what the equality test lets through, such as rates so close that the quotient
  // overflows.
  if (!std::isfinite(value)) return {.refusal = undefinedResult(kValueOutOfRange)};
  return {.value = value};
}

Report constantGrowthReport(const AnalysisState& capm) {
  return {
      textLine("***                         COMMON STOCK VALUATION                         ***"),
      textLine("***                         ZERO OR CONSTANT GROWTH                        ***"),
      blankLine(),
      maskLine("                    Most Recent Dividend =   ####.###", {capm.DIV}),
      maskLine("                 Required Rate of Return =   ####.###", {capm.RRET}),
      maskLine("                    Expected Growth Rate =   ####.###", {capm.GRATE}),
      blankLine(),
      maskLine("            Estimated Value of the Stock = ######.###", {capm.VAL}),
      blankLine(),
      separatorLine(SeparatorLine::Hyphens76),
      blankLine(),
  };
}

}  // namespace koba
