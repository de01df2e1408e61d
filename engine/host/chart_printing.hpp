#pragma once
// Prints a chart's report to the printer destination the programs print to
// (KOBA_PRINTER, which --printer sets), through the programs' own printer
// channel, so a chart's report lands beside theirs exactly as they would
// have printed it.

#include <string>
#include <string_view>
#include <vector>

#include "engine_contract/report_notice.hpp"

namespace koba::host {

struct ChartPrint {
  ReportNotice notice;             // the notice a program would have given of it
  std::string_view notReadyError;  // the ERROR when it failed, naming what set the printer
};

ChartPrint printChart(const std::vector<std::string>& lines);

}  // namespace koba::host
