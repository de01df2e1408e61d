/*
 * Computes mean, geometric mean, variance, standard deviation and coefficient of variation of a
 * series of percent returns, and lists them in a report. calculateHistoric reads the entries from
 * HistoricState and writes its results back there, which historicReport then prints without
 * computing again. Both find the rows through the same rowsInUse call, so the listing covers the
 * returns that were used.
 */
#include "analysis/risk/historic_series.hpp"

#include <cmath>
#include <span>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/percent.hpp"
#include "kernel/numeric/rows_in_use.hpp"

namespace koba {
HistoricCalculation calculateHistoric(HistoricState& state) {
  const std::size_t rows = rowsInUse(state.count, kMaxPeriods);
  // The sample variance divides by count - 1, so a single return has none.
  if (rows < 2) return {undefinedResult(kTooFewReturns)};
  const std::span<const double> returns(state.returnsPercent.data(), rows);

  double sum = 0;
  double growthFactor = 1;
  for (const double r : returns) {
    sum += r;
    // Returns of 50 % and -50 % give 1.5 * 0.5 = 0.75, whose square root less 1 is a geometric
    // mean of -13.397 %, although the arithmetic mean is 0.
    growthFactor *= 1 + percentToFraction(r, RateScaling::OverHundred);
  }
  // The mean and the variance divide by the count as entered.
  const double mean = sum / state.count;
  // A fractional power of a negative factor would be NaN. A factor of exactly 0, from a return of
  // -100 %, is allowed and gives a geometric mean of -100 %.
  if (growthFactor < 0) return {undefinedResult(kGrowthFactorBelowZero)};
  const double geometricMean = std::pow(growthFactor, 1 / state.count) - 1;

  double squaredDeviations = 0;
  for (const double r : returns) squaredDeviations += (r - mean) * (r - mean);
  const double variance = squaredDeviations / (state.count - 1);
  const double stdDev = std::sqrt(variance);
  // With a mean of exactly 0 the coefficient would divide by 0; it is stored as 0 and the flag
  // tells the caller that this is no real figure.
  const bool noMeaningfulCv = mean == 0;
  const double cv = noMeaningfulCv ? 0 : stdDev / mean;
  if (!allFinite({mean, geometricMean * 100, variance, stdDev, cv}))
    return {undefinedResult(kHistoricTooLarge)};

  // Results are stored only after every check has passed, so a refusal leaves those of the last
  // successful calculation untouched.
  state.arithmeticMeanPercent = mean;
  state.geometricMeanPercent = geometricMean * 100;
  state.variancePercentSquared = variance;
  state.stdDevPercent = stdDev;
  state.coefficientOfVariation = cv;
  return {.noMeaningfulCv = noMeaningfulCv};
}

Report historicReport(const HistoricState& state) {
  Report report = {
      textLine("***                       HISTORIC SERIES STATISTICS                      ***"),
      blankLine(),
      blankLine(),
      maskLine("                            Number of data points    ##", {state.count}),
  };
  const std::size_t rows = rowsInUse(state.count, kMaxPeriods);
  appendNumberedRowListing(report, "PER. ### : #####.### %  ", std::span(state.returnsPercent.data(), rows),
                           3, 2);
  const Report results = {
      maskLine("                    Arithmetic Mean =   #######.### %", {state.arithmeticMeanPercent}),
      maskLine("                     Geometric Mean =   #######.### %", {state.geometricMeanPercent}),
      maskLine("                           Variance =   #######.### %", {state.variancePercentSquared}),
      maskLine("                 Standard Deviation =   #######.### %", {state.stdDevPercent}),
      maskLine("           Coefficient of Variation =   #######.###", {state.coefficientOfVariation}),
      blankLine(),
      separatorLine(SeparatorLine::Hyphens76),
      blankLine(),
  };
  report.insert(report.end(), results.begin(), results.end());
  return report;
}

// Only the entries go; the computed statistics stay in the record.
void clearHistoricInputs(HistoricState& state) {
  state.count = 0;
  state.returnsPercent.fill(0);
}

}  // namespace koba
