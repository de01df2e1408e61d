#pragma once
// DURCALC's chart: the bond's value against the market rate, each value by
// the calculator itself, with the value at the entered rate marked.

#include "engine_contract/chart_notice.hpp"
#include "programs/bond_value/bond_value.hpp"

namespace koba {

inline constexpr int kBondValueChartSteps = 120;

// results: what the form shows for inputs.
ChartNotice bondValueChart(const BondValueInputs& inputs, const BondValueResults& results);

}  // namespace koba
