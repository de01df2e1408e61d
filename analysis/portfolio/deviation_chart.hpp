#pragma once
// The two-asset portfolio's chart: its standard deviation for every weight
// of A from 0 to 100 % (B holding the rest), each point from the same
// calculation as the form's result, with the entered weight and the weight
// of least deviation marked.

#include <optional>

#include "analysis/portfolio/portfolio_state.hpp"
#include "engine_contract/chart_notice.hpp"

namespace koba {

// The curve's points: weights of A 0, 0.5, ... 100 %.
inline constexpr int kDeviationChartSteps = 200;

// The weight of A (percent, 0 to 100, B = 100 - A) where the deviation is
// least, searched on the deviation itself; none when some weight has no
// deviation (a correlation outside -1 to 1).
std::optional<double> leastDeviationWeight(const PortfolioState& s);

// s holds the entries and the result the form shows.
ChartNotice deviationChart(const PortfolioState& s);

}  // namespace koba
