#pragma once
// The three number-of-periods calculators of the TVPMT0 menu: N from a
// present and a future value (TVPMT1), from a loan and its ordinary-annuity
// payment (TVPMT2), and from a future value and the ordinary-annuity payment
// that accumulates it (TVPMT3), with their reports.

#include <string>

#include "kernel/report/report_line.hpp"
#include "time_value/time_value_state/time_value_state.hpp"

namespace koba {

enum class PeriodsFrom {
  PresentAndFutureValue,  // TVPMT1: N = ln(FV / PV) / ln(1 + i)
  LoanPayment,            // TVPMT2: the payments of PMT that repay PV
  SavingsPayment,         // TVPMT3: N = ln(FV x i / PMT + 1) / ln(1 + i)
};

struct PeriodsResult {
  Refusal refusal{};      // a failed check or an undefined N
  DerivedRates rates{};   // annualRate and i (N = M x YRS is not used)
  double periods = 0;     // N found
  double yearsShown = 0;  // N / M: shown in YRS, not stored
};

PeriodsResult numberOfPeriods(PeriodsFrom from, const TimeValueState& state);

// Printed after N has been stored in the state.
Report numberOfPeriodsReport(PeriodsFrom from, const TimeValueState& state);

}  // namespace koba
