/*
 * Computes the statistics of a discrete distribution in two passes over the rows: the first adds
 * up the probabilities and the expected value, the second the weighted squared deviations from it.
 * The checks stand between the steps that depend on them, and the state is written only once all
 * have passed. The report prints the stored figures without computing them again.
 */
#include "analysis/risk/probability_distribution.hpp"

#include <cmath>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/rows_in_use.hpp"

namespace koba {
namespace {

// Measured on fractions, so it is 0.01 of a percentage point. Three times 33.333 % adds up to
// 0.99999 and passes; three times 33.3 % gives 0.999 and does not.
constexpr double kProbabilityTolerance = 0.0001;

}  // namespace

ProbabilityCalculation calculateProbability(ProbabilityState& state) {
  const std::size_t rows = rowsInUse(state.count, kMaxOutcomes);
  double probabilitySum = 0;
  double expected = 0;
  for (std::size_t i = 0; i < rows; ++i) {
    probabilitySum += state.probabilityFractions[i];
    expected += state.probabilityFractions[i] * state.returnsPercent[i];
  }
  // Tested ahead of the total because a NaN sum would make both comparisons below false and pass
  // as 100 %, while an infinite one would be reported as a wrong total.
  if (!allFinite({probabilitySum, expected})) return {undefinedResult(kProbabilityTooLarge)};
  // Without any rows the sum stays 0, so an empty distribution is refused here too.
  if (probabilitySum - kProbabilityTolerance > 1 || probabilitySum + kProbabilityTolerance < 1) {
    return {failedCheck(kNotTotal100)};
  }

  // Each squared deviation is weighted by its probability: no division by the count.
  double variance = 0;
  // A second pass is needed because the deviations are taken from the finished expected value.
  // Returns of 10 and 20 at 0.5 each give an expected value of 15, a variance of 0.5 * 25 + 0.5 *
  // 25 = 25, a deviation of 5 and a CV of 0.333.
  for (std::size_t i = 0; i < rows; ++i) {
    const double deviation = state.returnsPercent[i] - expected;
    variance += deviation * deviation * state.probabilityFractions[i];
  }
  // The total can be 1 even with a negative probability among the rows, such as 1.5 and -0.5. This
  // test keeps a negative variance away from the square root, which would return NaN.
  if (variance < 0) return {undefinedResult(kNegativeVariance)};
  const double stdDev = std::sqrt(variance);
  // Only an exact 0 is caught, which avoids the division. A tiny expected value still divides, and
  // the finite check below refuses a quotient that overflows.
  const bool noMeaningfulCv = expected == 0;
  const double cv = noMeaningfulCv ? 0 : stdDev / expected;
  if (!allFinite({variance, stdDev, cv})) return {undefinedResult(kProbabilityTooLarge)};

  state.expectedValuePercent = expected;
  state.variancePercentSquared = variance;
  state.stdDevPercent = stdDev;
  state.coefficientOfVariation = cv;
  return {.noMeaningfulCv = noMeaningfulCv};
}

Report probabilityReport(const ProbabilityState& state) {
  Report report = {
      textLine("***                  PROBABILITY DISTRIBUTION STATISTICS                   ***"),
      blankLine(),
      blankLine(),
      maskLine("        Number of occurrences in the distribution  #", {state.count}),
      blankLine(),
      textLine("                       RETURN              PROBABILITY"),
  };
  const std::size_t rows = rowsInUse(state.count, kMaxOutcomes);
  for (std::size_t i = 0; i < rows; ++i) {
    // Probabilities are stored as fractions, so 0.25 is multiplied back to print as 25.0 %.
    report.push_back(maskLine("                      #####.### %            ####.# %",
                              {state.returnsPercent[i], state.probabilityFractions[i] * 100}));
  }
  const Report results = {
      blankLine(),
      maskLine("                     Expected Value = #########.### %", {state.expectedValuePercent}),
      maskLine("                           Variance = #########.### %", {state.variancePercentSquared}),
      maskLine("                 Standard Deviation = #########.### %", {state.stdDevPercent}),
      maskLine("           Coefficient of Variation = #########.###", {state.coefficientOfVariation}),
      blankLine(),
      separatorLine(SeparatorLine::Hyphens76),
      blankLine(),
  };
  report.insert(report.end(), results.begin(), results.end());
  return report;
}

}  // namespace koba
