#pragma once
// A chart as a printed report: plain ASCII lines of at most 78 columns,
// headed by the calculator's title and the entries it was drawn for, the
// plot in plain characters, and the marked results written out in full.

#include <string>
#include <vector>

#include "engine_contract/chart_notice.hpp"

namespace koba::chart {

inline constexpr int kReportColumns = 78;
inline constexpr int kReportPlotRows = 24;

std::vector<std::string> chartReportLines(const ChartNotice& chart);

}  // namespace koba::chart
