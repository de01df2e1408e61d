#pragma once
// The lines a report prints, as text: a line left open is continued by the next.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "kernel/report/report_line.hpp"
#include "kernel/report/using_mask.hpp"

namespace koba::testing {

inline std::vector<std::string> printedLines(const Report& report) {
  std::vector<std::string> lines;
  std::string open;
  for (const ReportLine& line : report) {
    open += line.isMask ? fillMask(parseMask(line.mask), std::span<const double>(line.values)) : line.mask;
    if (line.end == LineEnd::End) lines.push_back(std::exchange(open, {}));
  }
  if (!open.empty()) lines.push_back(open);
  return lines;
}

}  // namespace koba::testing
