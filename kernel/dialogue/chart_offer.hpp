#pragma once
// Offers the screen engine a chart of the result just shown, on the
// descriptor koba named in KOBA_CHART_FD (see engine_contract/chart_notice.hpp).
// Without that variable, or when the descriptor is not a pipe, there is no
// one to draw it: chartsWanted() is false and nothing is sent.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine_contract/chart_notice.hpp"

namespace koba {

// The last line of every chart's F1 text: the keys koba gives a chart.
inline constexpr char kChartKeysLine[] = "F9 prints the chart, Esc goes back to the form.";

bool chartsWanted();

// Builds the chart and sends it, only when chartsWanted(); a calculator's
// build gives none where there is nothing to chart.
void offerChart(const std::function<std::optional<ChartNotice>()>& build);

// An entry as a chart's heading names it: "PV = 10000.00", the value filled
// into its report mask ("#########.##").
std::string chartEntry(std::string_view name, std::string_view mask, double value);

}  // namespace koba
