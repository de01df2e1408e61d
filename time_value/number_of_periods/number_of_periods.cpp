#include "time_value/number_of_periods/number_of_periods.hpp"

#include <cmath>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/refusal.hpp"
#include "time_value/report_frame/time_value_report.hpp"

namespace koba {
namespace {

constexpr const char* kFutureBelowPresent = "THE FUTURE VALUE CANNOT BE LESS THAN THE PRESENT VALUE.";
constexpr const char* kPaymentBelowInterest = "THE PAYMENT IS NOT SUFFICIENT TO PAY INTEREST.";
constexpr const char* kPaymentEqualsInterest = "THE PAYMENT EQUALS INTEREST ... LOAN WILL NEVER AMORTIZE.";
constexpr const char* kPaymentAboveFuture = "THE PAYMENT CANNOT BE GREATER THAN THE FUTURE VALUE.";

// TVPMT1 and TVPMT3 check the values as entered, before any rate is derived;
// none when they pass (and always for TVPMT2).
Refusal valueRefusal(PeriodsFrom from, const TimeValueState& s) {
  if (from == PeriodsFrom::PresentAndFutureValue && s.futureValue < s.presentValue) return failedCheck(kFutureBelowPresent);
  if (from == PeriodsFrom::SavingsPayment && s.payment > s.futureValue) return failedCheck(kPaymentAboveFuture);
  return {};
}

// TVPMT2 checks the payment against a period's interest i on PV, in this order.
Refusal interestRefusal(const TimeValueState& s, double i) {
  if (s.presentValue * i > s.payment) return failedCheck(kPaymentBelowInterest);
  if (s.presentValue * i == s.payment) return failedCheck(kPaymentEqualsInterest);
  return {};
}

// The logarithm's argument, or its refusal when it has none that is positive.
struct LogArgument {
  double value = 0;
  Refusal refusal{};
};

LogArgument logArgument(PeriodsFrom from, const TimeValueState& s, double i) {
  switch (from) {
    case PeriodsFrom::PresentAndFutureValue: {
      if (s.presentValue == 0) return {.refusal = undefinedResult("THE PRESENT VALUE CANNOT BE 0")};
      const double ratio = s.futureValue / s.presentValue;
      if (ratio <= 0) return {.refusal = undefinedResult("FV AND PV MUST BOTH BE ABOVE 0 OR BOTH BELOW 0")};
      return {.value = ratio};
    }
    case PeriodsFrom::LoanPayment: {
      if (s.payment == 0) return {.refusal = undefinedResult("THE PAYMENT CANNOT BE 0")};
      // The number of ordinary-annuity payments that repay PV, in the order
      // of its terms, with the absolute value taken before the logarithm.
      const double x = 1 / ((1 / i - s.presentValue / s.payment) * i);
      return {.value = std::fabs(x)};
    }
    case PeriodsFrom::SavingsPayment: {
      if (s.payment == 0) return {.refusal = undefinedResult("THE PAYMENT CANNOT BE 0")};
      const double argument = s.futureValue * i / s.payment + 1;
      if (argument <= 0) return {.refusal = undefinedResult("THESE PAYMENTS NEVER REACH THIS FUTURE VALUE")};
      return {.value = argument};
    }
  }
  return {};
}

const char* titleOf(PeriodsFrom from) {
  switch (from) {
    case PeriodsFrom::PresentAndFutureValue:
      return "***           NUMBER OF PERIODS, GIVEN PV, FV, AND AN INTEREST RATE        ***";
    case PeriodsFrom::LoanPayment:
      return "***      NUMBER OF PERIODS, GIVEN PV, ORD. ANNUITY PMT & INTEREST RATE     ***";
    case PeriodsFrom::SavingsPayment:
      return "***      NUMBER OF PERIODS, GIVEN FV, ORD. ANNUITY PMT & INTEREST RATE     ***";
  }
  return "";
}

}  // namespace

PeriodsResult numberOfPeriods(PeriodsFrom from, const TimeValueState& state) {
  if (Refusal refused = valueRefusal(from, state)) return {.refusal = refused};
  // A rate per period needs M.
  if (state.periodsPerYear == 0) return {.refusal = undefinedResult(kPeriodsPerYearZero)};
  const DerivedRates rates = deriveRates(state, RateScaling::OverHundred);
  const double i = rates.periodRate;
  if (from == PeriodsFrom::LoanPayment) {
    if (Refusal refused = interestRefusal(state, i)) return {.refusal = refused};
  }
  // Without interest ln(1 + i) is 0: N has no value.
  if (state.nominalRatePercent == 0) return {.refusal = undefinedResult("THE NOMINAL RATE CANNOT BE 0")};
  const LogArgument argument = logArgument(from, state, i);
  if (argument.refusal) return {.refusal = argument.refusal};
  const double periods = std::log(argument.value) / std::log(1 + i);
  const double yearsShown = periods / state.periodsPerYear;
  if (!allFinite({periods, yearsShown})) return {.refusal = undefinedResult(kNoFiniteResult)};
  return {.rates = rates, .periods = periods, .yearsShown = yearsShown};
}

Report numberOfPeriodsReport(PeriodsFrom from, const TimeValueState& state) {
  const bool fromFutureValue = from == PeriodsFrom::SavingsPayment;
  return framedReport({
      .title = titleOf(from),
      .given =
          {
              fromFutureValue ? maskLine("GIVEN:                                FV = #########.##", {state.futureValue})
                              : maskLine("GIVEN:                                PV = #########.##", {state.presentValue}),
              from == PeriodsFrom::PresentAndFutureValue
                  ? maskLine("                                      FV = #########.##", {state.futureValue})
                  : maskLine("                                     PMT = #########.##", {state.payment}),
              maskLine("                        Nominal Rate (%) =       ###.###", {state.nominalRatePercent}),
              maskLine("                        Periods Per Year =     #####", {state.periodsPerYear}),
          },
      .results =
          {
              maskLine("THEN:                  Number of Periods =    ######.###", {state.periods}),
              maskLine("                         Number of Years =     #####.###",
                       {state.periods / state.periodsPerYear}),
          },
  });
}

}  // namespace koba
