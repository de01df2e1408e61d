#pragma once
// The frame of ZZZKOBA1's reports: the title, one or two empty lines, the
// given values, an empty line, the results, and the closing lines (empty,
// the hyphen-blank rule, empty).

#include <string>
#include <vector>

#include "kernel/report/report_line.hpp"

namespace koba {

struct TimeValueReport {
  std::string title{};  // 78 characters framed by "***" (79 for the growth rate)
  int blanksAfterTitle = 1;
  std::vector<ReportLine> given{};
  std::vector<ReportLine> results{};
};

Report framedReport(const TimeValueReport& report);

}  // namespace koba
