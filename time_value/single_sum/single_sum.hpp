#pragma once
// The single-sum calculators: the future value of a present sum (TVFV) and
// the present value of a future sum (TVPV), with their reports.

#include "kernel/report/report_line.hpp"
#include "time_value/time_value_state/time_value_state.hpp"

namespace koba {

enum class SingleSum {
  FutureValue,   // TVFV: FV = PV x (1 + i)^N
  PresentValue,  // TVPV: PV = FV / (1 + i)^N
};

TimeValueFigure singleSum(SingleSum which, const TimeValueState& state);

// Printed after the figure has been stored in the state.
Report singleSumReport(SingleSum which, const TimeValueState& state);

}  // namespace koba
