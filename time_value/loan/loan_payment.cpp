/*
 * Computes the level payment of a loan and prints it. Inputs that leave the payment undefined are
 * refused before the formula, and a result that is not finite is refused after it. The derived
 * rates travel back with the payment, so that the caller can store both for the schedule.
 */
#include "time_value/loan/loan_payment.hpp"

#include <cmath>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/rounding.hpp"
#include "time_value/report_frame/time_value_report.hpp"

namespace koba {

TimeValueFigure loanPayment(const TimeValueState& state) {
  if (state.periodsPerYear == 0) return {.refusal = undefinedResult(kPeriodsPerYearZero)};
  const DerivedRates rates = deriveRates(state, RateScaling::TimesHundredth);
  // Over 0 periods the payment divides by N, or by 1 - 1 / (1 + i)^0.
  if (rates.periods == 0) return {.refusal = undefinedResult(kYearsZero)};
  const double i = rates.periodRate;
  // At a zero rate the general formula would be 0 / 0, so 1200 over 12 periods is simply 100. With
  // PV = 1000, i = 0.01 and N = 12, 1 - 1 / 1.01^12 is about 0.11255, and the payment about 88.85.
  const double payment = state.nominalRatePercent == 0
                             ? state.presentValue / rates.periods
                             : state.presentValue / (1 - 1 / std::pow(1 + i, rates.periods)) * i;
  // Catches, for example, a rate so small that 1 + i rounds to 1 and the divisor becomes 0.
  if (!allFinite({payment})) return {.refusal = undefinedResult(kNoFiniteResult)};
  return {.rates = rates, .value = payment};
}

Report loanPaymentReport(const TimeValueState& state) {
  return framedReport({
      .title = "***                     PAYMENT FROM A PRESENT VALUE                       ***",
      .given =
          {
              maskLine("GIVEN:                             PV = #########.##", {state.presentValue}),
              maskLine("                       Nominal Rate % =       ###.###", {state.nominalRatePercent}),
              maskLine("                     Periods Per Year =      ####", {state.periodsPerYear}),
              maskLine("                                Years =       ###.###", {state.years}),
          },
      .results = {maskLine("THEN:                              PMT = #########.##", {round2(state.payment)})},
  });
}

}  // namespace koba
