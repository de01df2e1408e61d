#pragma once
// Prints a chart's report to the printer destination the programs print to
// (KOBA_PRINTER, which --printer sets), through the programs' own printer
// channel, so a chart's report lands beside theirs exactly as they would
// have printed it. Returns the notice a program would have given of it.

#include <string>
#include <vector>

#include "engine_contract/report_notice.hpp"

namespace koba::host {

ReportNotice printChart(const std::vector<std::string>& lines);

}  // namespace koba::host
