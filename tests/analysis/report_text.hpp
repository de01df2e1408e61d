#pragma once
// The lines a report prints, for reports that leave no line open.

#include <string>
#include <vector>

#include "kernel/report/report_line.hpp"
#include "kernel/report/using_mask.hpp"

namespace koba {

inline std::vector<std::string> printedLines(const Report& report) {
  std::vector<std::string> lines;
  for (const ReportLine& line : report) {
    lines.push_back(line.isMask ? fillMask(parseMask(line.mask), line.values) : line.mask);
  }
  return lines;
}

}  // namespace koba
