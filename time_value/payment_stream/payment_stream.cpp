/*
 * Values a stream of unequal payments at a periodic rate and lays the answer out as a report.
 * streamValue derives the rates, turns away input it cannot value, and sums the payments in one
 * loop; streamValueReport then prints the inputs from the state and both sums from that result.
 * Both take their count from paymentsInUse with the same N, so the report lists as many payments
 * as were summed.
 */
#include "time_value/payment_stream/payment_stream.hpp"

#include <cassert>
#include <cmath>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/refusal.hpp"
#include "time_value/report_frame/time_value_report.hpp"

namespace koba {

// N of exactly 50 passes; 50.5 does not, although its whole part would fit.
bool streamPeriodsAboveLimit(double periods) { return periods > 50; }

int paymentsInUse(double periods) {
  // The negated test also catches a NaN, which would otherwise reach the cast to int.
  if (!(periods >= 1)) return 0;
  // Capping before the cast keeps a huge N from overflowing int and the index inside the array:
  // 3.7 gives 3, 1000 gives 50.
  return static_cast<int>(std::floor(std::fmin(periods, kMostUnequalPayments)));
}

StreamResult streamValue(StreamValue which, const TimeValueState& state) {
  // M divides the annual rate in deriveRates, so 0 has to be turned away first.
  if (state.periodsPerYear == 0) return {.refusal = undefinedResult(kPeriodsPerYearZero)};
  const DerivedRates rates = deriveRates(state, RateScaling::OverHundred);
  // A compute from NOM or M can come with M and YRS that the YRS field never checked.
  if (streamPeriodsAboveLimit(rates.periods)) return {.refusal = failedCheck(kStreamPeriodsAbove50)};
  const double i = rates.periodRate;
  const double n = rates.periods;
  double atEnd = 0;
  // With i = 0.1, N = 2 and payments 100 and 200, Present gives 100 / 1.1 + 200 / 1.21 = 256.20
  // and Future gives 100 x 1.1 + 200 = 310.
  for (int j = 1; j <= paymentsInUse(n); ++j) {
    const double payment = state.payments[j - 1];
    // With a fractional N every payment is carried to the moment N.
    atEnd = which == StreamValue::Present ? atEnd + payment / std::pow(1 + i, j)
                                          : atEnd + payment * std::pow(1 + i, n - j);
  }
  // Each payment made one period sooner gains one factor (1 + i) in either direction, so no second
  // loop is needed.
  const double atBeginning = (1 + i) * atEnd;
  // A rate of -100 % per period makes the Present divisor 0; the infinity or NaN that follows is
  // caught here.
  if (!allFinite({atEnd, atBeginning})) return {.refusal = undefinedResult(kNoFiniteResult)};
  return {.rates = rates, .paymentsAtEnd = atEnd, .paymentsAtBeginning = atBeginning};
}

Report streamValueReport(StreamValue which, const TimeValueState& state, const StreamResult& result) {
  assert(!result.refusal);
  const bool present = which == StreamValue::Present;
  TimeValueReport report{
      .title = present ? "***                     PRESENT VALUE - UNEQUAL PAYMENT                    ***"
                       : "***                      FUTURE VALUE - UNEQUAL PAYMENT                    ***",
      .given = {textLine("GIVEN THE FOLLOWING PAYMENT STREAM:"), blankLine()},
  };
  // Four payments to a line; the empty line after them also ends a line left open.
  Report stream;
  // N was held to 50 at most, so first() stays inside the array.
  appendNumberedRowListing(stream, "PMT ##:#########   ",
                           std::span<const double>(state.payments).first(paymentsInUse(result.rates.periods)),
                           4, 1);
  report.given.insert(report.given.end(), stream.begin(), stream.end());
  report.given.push_back(
      maskLine("AND                     Nominal Rate (%) =       ###.###", {state.nominalRatePercent}));
  report.given.push_back(
      maskLine("                        Periods Per Year =     #####", {state.periodsPerYear}));
  report.given.push_back(maskLine("                                   Years =     #####.###", {state.years}));
  report.results = {
      present
          ? maskLine("                       PV (PMTs AT Beg.) = #########.##", {result.paymentsAtBeginning})
          : maskLine("                       FV (PMTs AT Beg.) = #########.##", {result.paymentsAtBeginning}),
      present ? maskLine("                       PV (PMTs AT End ) = #########.##", {result.paymentsAtEnd})
              : maskLine("                       FV (PMTs AT End ) = #########.##", {result.paymentsAtEnd}),
  };
  return framedReport(report);
}

}  // namespace koba
