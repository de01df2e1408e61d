/*
 * Builds report lines as plain data. A mask line keeps its mask and values until it is printed,
 * while a filled line is already text. Both listings share one loop and differ only in the values
 * they supply for each element.
 */
#include "kernel/report/report_line.hpp"

#include <array>
#include <cassert>
#include <functional>

namespace koba {
namespace {

struct ElementValues {
  std::array<double, 2> values;
  std::size_t count;
};

// With 7 elements, 3 to a line, elements 3 and 6 end their lines and element 7 leaves its line
// open. Two blank lines then show as one empty line, as the first only ends the open one; with 6
// elements both show. No elements gives the blank lines alone.
void appendListing(Report& report, std::string_view mask, std::size_t count, int perLine, int blankLines,
                   const std::function<ElementValues(std::size_t index)>& elementValues) {
  assert(perLine > 0 && blankLines >= 1);
  const UsingMask parsed = parseMask(mask);
  for (std::size_t i = 0; i < count; ++i) {
    const bool lineFull = (i + 1) % perLine == 0;
    const ElementValues element = elementValues(i);
    report.push_back(filledLine(parsed, std::span(element.values.data(), element.count),
                                lineFull ? LineEnd::End : LineEnd::Stay));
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

// Marked as literal, so the filled text is not parsed as a mask again when printed.
ReportLine filledLine(const UsingMask& mask, std::span<const double> values, LineEnd end) {
  return {.mask = fillMask(mask, values), .values = {}, .end = end, .isMask = false};
}

void appendRowListing(Report& report, std::string_view mask, std::span<const double> values, int perLine,
                      int blankLines) {
  appendListing(report, mask, values.size(), perLine, blankLines, [values](std::size_t i) {
    return ElementValues{{values[i], 0}, 1};
  });
}

void appendNumberedRowListing(Report& report, std::string_view mask, std::span<const double> values,
                              int perLine, int blankLines) {
  appendListing(report, mask, values.size(), perLine, blankLines, [values](std::size_t i) {
    return ElementValues{{static_cast<double>(i + 1), values[i]}, 2};
  });
}

}  // namespace koba
