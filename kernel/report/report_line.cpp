#include "kernel/report/report_line.hpp"

#include <cassert>
#include <functional>

namespace koba {
namespace {

void appendListing(Report& report, std::string_view mask, std::size_t count, int perLine, int blankLines,
                   const std::function<std::vector<double>(std::size_t index)>& elementValues) {
  assert(perLine > 0 && blankLines >= 1);
  for (std::size_t i = 0; i < count; ++i) {
    const bool lineFull = (i + 1) % perLine == 0;
    report.push_back(maskLine(std::string(mask), elementValues(i), lineFull ? LineEnd::End : LineEnd::Stay));
  }
  for (int i = 0; i < blankLines; ++i) report.push_back(blankLine());
}

}  // namespace

ReportLine textLine(std::string text) {
  return {.mask = std::move(text), .values = {}, .end = LineEnd::End, .isMask = false};
}

ReportLine blankLine() { return textLine({}); }

ReportLine maskLine(std::string mask, std::vector<double> values, LineEnd end) {
  return {.mask = std::move(mask), .values = std::move(values), .end = end, .isMask = true};
}

ReportLine separatorLine(SeparatorLine kind) { return textLine(separatorText(kind)); }

void appendRowListing(Report& report, std::string_view mask, std::span<const double> values, int perLine,
                      int blankLines) {
  appendListing(report, mask, values.size(), perLine, blankLines,
                [values](std::size_t i) { return std::vector<double>{values[i]}; });
}

void appendNumberedRowListing(Report& report, std::string_view mask, std::span<const double> values,
                              int perLine, int blankLines) {
  appendListing(report, mask, values.size(), perLine, blankLines, [values](std::size_t i) {
    return std::vector<double>{static_cast<double>(i + 1), values[i]};
  });
}

}  // namespace koba
