#pragma once
// The unequal-payment yield's chart: the net present value of the payments
// less PV against the rate per period, from -50 % to the search's ceiling of
// 200 %, each value by the calculator's own present value. Every rate where
// it crosses zero is marked, so that a stream with several sign changes shows
// all its yields, and the one the search found.

#include <vector>

#include "engine_contract/chart_notice.hpp"
#include "programs/rate_of_return/unequal_yield.hpp"

namespace koba {

inline constexpr double kLowestChartedRate = -0.5;
inline constexpr int kNpvChartSteps = 250;

// The rates per period (fractions) in the charted range where the net
// present value is 0, in increasing order, each to within 1e-12.
std::vector<double> netPresentValueZeros(const UnequalYieldInputs& inputs);

// shown: the yield the form shows for inputs.
ChartNotice unequalYieldChart(const UnequalYieldInputs& inputs, const ReturnResults& shown);

}  // namespace koba
