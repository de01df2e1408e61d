#pragma once
// Figures on a chart as the suite writes them in its reports: thousands
// grouped with commas, a fixed number of decimals, a minus sign only before
// a figure that is not zero at that many decimals (never "-0.00"), rounded
// by the suite's one rule: the first 15 significant digits, then half up.

#include <string>

namespace koba::chart {

std::string groupedNumber(double value, int decimals);

}  // namespace koba::chart
