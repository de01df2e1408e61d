#pragma once
// BONDRATE's chart: the bond's price against its yield to maturity, each
// price from the calculator's own price formula, with the market price at the
// yield found marked, where the curve meets the market price's line.

#include "engine_contract/chart_notice.hpp"
#include "programs/bond_yield/bond_yield_form.hpp"

namespace koba {

inline constexpr int kBondChartSteps = 120;

// v.results: the yield the form shows for v.inputs.
ChartNotice bondYieldChart(const BondYieldValues& v);

}  // namespace koba
