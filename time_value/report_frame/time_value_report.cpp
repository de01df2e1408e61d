/*
 * Joins a report's parts in their fixed printing order, so a calculator supplies just its title,
 * given lines and result lines.
 */
#include "time_value/report_frame/time_value_report.hpp"

namespace koba {

Report framedReport(const TimeValueReport& report) {
  Report lines{textLine(report.title)};
  // A count of 0 puts the given lines directly under the title.
  for (int k = 0; k < report.blanksAfterTitle; ++k) lines.push_back(blankLine());
  lines.insert(lines.end(), report.given.begin(), report.given.end());
  lines.push_back(blankLine());
  lines.insert(lines.end(), report.results.begin(), report.results.end());
  lines.push_back(blankLine());
  lines.push_back(separatorLine(SeparatorLine::HyphenBlank78));
  lines.push_back(blankLine());
  return lines;
}

}  // namespace koba
