#pragma once
// TVAMOR's payment: the level payment per period that repays a present value
// (a loan) with interest over N periods, and its payment report.

#include "kernel/report/report_line.hpp"
#include "time_value/time_value_state/time_value_state.hpp"

namespace koba {

// With NOM exactly 0: PV / N; otherwise PV / (1 - 1 / (1 + i)^N) x i.
TimeValueFigure loanPayment(const TimeValueState& state);

// The payment report, with the values as they stand.
Report loanPaymentReport(const TimeValueState& state);

}  // namespace koba
