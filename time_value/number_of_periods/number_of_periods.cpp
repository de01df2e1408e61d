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
// none when they pass (and always for TVPMT2). The checks compare sizes, so a
// debt (both values negative) is checked as the same sum owned is; values of
// opposite signs are refused after, as having no number of periods.
Refusal valueRefusal(PeriodsFrom from, const TimeValueState& s) {
  if (from == PeriodsFrom::PresentAndFutureValue && std::fabs(s.futureValue) < std::fabs(s.presentValue)) {
    return failedCheck(kFutureBelowPresent);
  }
  if (from == PeriodsFrom::SavingsPayment && std::fabs(s.payment) > std::fabs(s.futureValue)) {
    return failedCheck(kPaymentAboveFuture);
  }
  return {};
}

// TVPMT2 checks the payment against a period's interest i on PV, in this
// order. The interest is taken in the payment's direction: its size for a loan
// and payment of one sign (compared as they stand, -10000 x 1% = -100 lies
// below a payment of -50, which passed to a number of periods of 0), while a
// negative rate, whose interest lowers the loan, refuses no payment.
Refusal interestRefusal(const TimeValueState& s, double i) {
  const double interest = s.payment < 0 ? -(s.presentValue * i) : s.presentValue * i;
  if (interest > std::fabs(s.payment)) return failedCheck(kPaymentBelowInterest);
  if (interest == std::fabs(s.payment)) return failedCheck(kPaymentEqualsInterest);
  return {};
}

// Values of opposite signs: a payment that adds to the loan, or savings that
// run the other way from the future value.
bool oppositeSigns(double value, double payment) {
  return value != 0 && payment != 0 && std::signbit(value) != std::signbit(payment);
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
      if (oppositeSigns(s.presentValue, s.payment)) {
        return {.refusal = undefinedResult("PV AND PMT MUST BOTH BE ABOVE 0 OR BOTH BELOW 0")};
      }
      // The number of ordinary-annuity payments that repay PV, in the order
      // of its terms, with the absolute value taken before the logarithm.
      const double x = 1 / ((1 / i - s.presentValue / s.payment) * i);
      return {.value = std::fabs(x)};
    }
    case PeriodsFrom::SavingsPayment: {
      if (s.payment == 0) return {.refusal = undefinedResult("THE PAYMENT CANNOT BE 0")};
      const double argument = s.futureValue * i / s.payment + 1;
      if (argument <= 0 || oppositeSigns(s.futureValue, s.payment)) {
        return {.refusal = undefinedResult("THESE PAYMENTS NEVER REACH THIS FUTURE VALUE")};
      }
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
  // At -100% a period (NOM = -100 x M) ln(1 + i) is the logarithm of 0, below it of a negative number.
  if (1 + i <= 0) return {.refusal = undefinedResult("THE RATE PER PERIOD (NOM/M) MUST BE ABOVE -100%")};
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
              fromFutureValue
                  ? maskLine("GIVEN:                                FV = #########.##", {state.futureValue})
                  : maskLine("GIVEN:                                PV = #########.##", {state.presentValue}),
              from == PeriodsFrom::PresentAndFutureValue
                  ? maskLine("                                      FV = #########.##", {state.futureValue})
                  : maskLine("                                     PMT = #########.##", {state.payment}),
              maskLine("                        Nominal Rate (%) =       ###.###",
                       {state.nominalRatePercent}),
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
