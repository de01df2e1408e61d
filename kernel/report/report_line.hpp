#pragma once
// A report as data: the lines a report routine prints, in order. A literal line
// is printed as it stands; a mask line has its numeric fields filled with its
// values (see using_mask.hpp). A line that stays open is continued by the next.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/report/separator_line.hpp"
#include "kernel/report/using_mask.hpp"

namespace koba {

enum class LineEnd { End, Stay };

struct ReportLine {
  std::string mask;  // the text of a literal line, or the mask of a mask line
  std::vector<double> values;
  LineEnd end = LineEnd::End;
  bool isMask = false;
};

ReportLine textLine(std::string text);  // printed as is: a "#" in it is no field
ReportLine blankLine();
ReportLine maskLine(std::string mask, std::vector<double> values, LineEnd end = LineEnd::End);
ReportLine separatorLine(SeparatorLine kind);
// A mask line filled at once from a mask parsed once for many lines (a
// schedule's rows, a listing's elements): the same text as maskLine prints.
ReportLine filledLine(const UsingMask& mask, std::span<const double> values, LineEnd end = LineEnd::End);

using Report = std::vector<ReportLine>;

// Takes a report's lines one at a time, as a long report is made and printed
// without being kept whole.
using ReportSink = std::function<void(const ReportLine&)>;

// Row listings print an array a few elements to the line: each element with
// `mask` and no line end, the line ended after every `perLine`-th element, and
// after the last element `blankLines` empty lines (1 or 2), the first of which
// also ends a line left open, so a partly filled last line is followed by one
// empty line fewer.
//
// Each element fills the mask's one field with its value.
void appendRowListing(Report& report, std::string_view mask, std::span<const double> values, int perLine,
                      int blankLines);

// Each element fills the mask's two fields with its element number (from 1) and
// its value, as in "PER. ### : #####.### %  ".
void appendNumberedRowListing(Report& report, std::string_view mask, std::span<const double> values,
                              int perLine, int blankLines);

}  // namespace koba
