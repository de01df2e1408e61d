#pragma once
// The Black-Scholes chart: the call and the put valued by the form's own
// calculation for stock prices S from half to one and a half times the
// strike E (wider where the entered S lies outside), beside their intrinsic
// values, what they would be worth at expiration; the entered S marked on
// both curves with the values the form shows.

#include "engine_contract/chart_notice.hpp"
#include "programs/options/black_scholes.hpp"
#include "programs/options/option_values.hpp"

namespace koba {

inline constexpr int kOptionChartSteps = 120;

// values: entries the calculation took (S and E above 0); shown: their
// results as the form displays them.
ChartNotice blackScholesChart(const OptionValues& values, const BlackScholesResults& shown);

}  // namespace koba
