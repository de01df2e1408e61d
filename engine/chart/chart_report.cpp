/*
 * Builds the report top to bottom: heading, plot, then the marked results if there are any, with
 * blank lines between them.
 */
#include "engine/chart/chart_report.hpp"

#include "engine/chart/chart_drawing.hpp"

namespace koba::chart {

std::vector<std::string> chartReportLines(const ChartNotice& chart) {
  // The starred title goes into a copy, because the plot and the mark labels use the caller's
  // chart.
  ChartNotice titled = chart;
  titled.title = "***  CHART: " + chart.title + "  ***";
  std::vector<std::string> lines = headingLines(titled, kReportColumns);
  lines.emplace_back();
  for (std::string& line : drawPlot(chart, kReportPlotRows, kReportColumns, Glyphs::Ascii).lines()) {
    lines.push_back(std::move(line));
  }
  if (!chart.marks.empty()) {
    lines.emplace_back();
    lines.emplace_back("MARKED:");
    for (const ChartMark& mark : chart.marks)
      lines.push_back(("  " + markLabel(chart, mark)).substr(0, kReportColumns));
  }
  lines.emplace_back();
  return lines;
}

}  // namespace koba::chart
