#pragma once
// A chart drawn as text at any size of 60 columns and 16 rows or more: its
// title and entries, the y axis with its name and ticks, the plotting area,
// the x axis with its ticks and name, and a legend; each marked result is
// drawn as a symbol with its name and figures written beside it.

#include <string>
#include <vector>

#include "engine/chart/chart_picture.hpp"
#include "engine/chart/dot_canvas.hpp"
#include "engine_contract/chart_notice.hpp"

namespace koba::chart {

inline constexpr int kFewestColumns = 60;
inline constexpr int kFewestRows = 16;

// The lines above the plot: the title, then the entries, as many to a line
// as fit in `columns`.
std::vector<std::string> headingLines(const ChartNotice& chart, int columns);

// The whole chart: headingLines, then the plot in the rows left.
ChartPicture drawChart(const ChartNotice& chart, int rows, int columns, Glyphs glyphs);

// The plot alone (axes, curves, marks, legend), without heading lines.
ChartPicture drawPlot(const ChartNotice& chart, int rows, int columns, Glyphs glyphs);

// A marked result's text: its name, then y at x as the chart's axes write them.
std::string markLabel(const ChartNotice& chart, const ChartMark& mark);

}  // namespace koba::chart
