/*
 * Moves one sum forward or back in time by compound growth and reports it. singleSum returns the
 * figure without touching the state; the report reads both sums from the state, so the figure has
 * to be stored between the two calls.
 */
#include "time_value/single_sum/single_sum.hpp"

#include <cmath>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/rounding.hpp"
#include "time_value/report_frame/time_value_report.hpp"

namespace koba {

TimeValueFigure singleSum(SingleSum which, const TimeValueState& state) {
  if (state.periodsPerYear == 0) return {.refusal = undefinedResult(kPeriodsPerYearZero)};
  const DerivedRates rates = deriveRates(state, RateScaling::TimesHundredth);
  // One factor serves both directions. NOM = 8, M = 4 and YRS = 2 give i = 0.02, N = 8 and a
  // factor of 1.17166, so a PV of 1000 becomes 1171.66.
  const double growth = std::pow(1 + rates.periodRate, rates.periods);
  const double value =
      which == SingleSum::FutureValue ? state.presentValue * growth : state.futureValue / growth;
  // Catches overflow, and a division by 0 when i = -1 makes the factor 0.
  if (!allFinite({value})) return {.refusal = undefinedResult(kNoFiniteResult)};
  return {.rates = rates, .value = value};
}

// Rounding to cents applies to the printed result alone; the state keeps the full figure for later
// calculations.
Report singleSumReport(SingleSum which, const TimeValueState& state) {
  const bool future = which == SingleSum::FutureValue;
  return framedReport({
      .title = future ? "***                          BASIC FUTURE VALUE                            ***"
                      : "***                          BASIC PRESENT VALUE                           ***",
      .given =
          {
              future ? maskLine("GIVEN:                   PV = #########.##", {state.presentValue})
                     : maskLine("GIVEN:                   FV = #########.##", {state.futureValue}),
              maskLine("             Nominal Rate % =       ###.###", {state.nominalRatePercent}),
              maskLine("           Periods Per Year =       ###", {state.periodsPerYear}),
              maskLine("                      Years =       ###.###", {state.years}),
          },
      .results = {future
                      ? maskLine("THEN:                    FV = #########.##", {round2(state.futureValue)})
                      : maskLine("THEN:                    PV = #########.##", {round2(state.presentValue)})},
  });
}

}  // namespace koba
