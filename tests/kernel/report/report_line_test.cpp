/*
 * Builds reports from line values and compares the text they print, byte for byte with CR LF line
 * ends. The listing helpers append to a Report that already exists, so those tests start with an
 * empty one. The separator lines are checked directly through separatorText.
 */
#include "kernel/report/report_line.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/support/printed_text.hpp"

namespace koba {
namespace {

using testing_support::printedText;

TEST(Report, PrintsLiteralMaskAndBlankLinesInOrder) {
  const Report report{
      textLine("***  TITLE  ***"),
      blankLine(),
      textLine("Item # 1 of ##"),  // a literal line has no fields
      maskLine("Mean = ###.## %", {12.345}),
      maskLine("A ##", {1}, LineEnd::Stay),
      maskLine(" B ##", {2}),
      separatorLine(SeparatorLine::Hyphens76),
  };
  // 12.345 fills the six places of ###.## as " 12.35", which after the mask's own blank makes two.
  // The line marked Stay has no line end, so " B  2" follows "A  1" directly.
  EXPECT_EQ(printedText(report),
            "***  TITLE  ***\r\n"
            "\r\n"
            "Item # 1 of ##\r\n"
            "Mean =  12.35 %\r\n"
            "A  1 B  2\r\n" +
                std::string(76, '-') + "\r\n");
}

struct ListingCase {
  const char* name;
  std::vector<double> values;
  int perLine;
  int blankLines;
  const char* printed;
};

// Whatever the last row holds, blankLines line ends follow the last element. With 5 values, 3 per
// line and 2 line ends, the first closes the open row "[ 4][ 5]" and the second prints an empty
// line. With 3 values the full row has already ended itself, so both print empty lines.
const std::array kValueListings{
    ListingCase{"partly filled last line, two blank lines",
                {1, 2, 3, 4, 5},
                3,
                2,
                "[ 1][ 2][ 3]\r\n[ 4][ 5]\r\n\r\n"},
    ListingCase{"full last line, two blank lines", {1, 2, 3}, 3, 2, "[ 1][ 2][ 3]\r\n\r\n\r\n"},
    ListingCase{"partly filled last line, one blank line", {1, 2}, 4, 1, "[ 1][ 2]\r\n"},
    ListingCase{"full last line, one blank line", {1, 2, 3, 4}, 4, 1, "[ 1][ 2][ 3][ 4]\r\n\r\n"},
    ListingCase{"no elements", {}, 3, 2, "\r\n\r\n"},
};

TEST(RowListing, EndsEveryKthElementAndThenTheOpenLine) {
  for (const ListingCase& c : kValueListings) {
    SCOPED_TRACE(c.name);
    Report report;
    appendRowListing(report, "[##]", c.values, c.perLine, c.blankLines);
    EXPECT_EQ(printedText(report), c.printed);
  }
}

TEST(RowListing, NumberedElementsCountFromOne) {
  Report report;
  const std::vector<double> returns{12.5, -3, 7.25, 0.5};
  // Each element fills two fields, its number and then its value; the fourth starts a new row
  // because three go on a line.
  appendNumberedRowListing(report, "PER. ### : #####.### %  ", returns, 3, 2);
  EXPECT_EQ(printedText(report),
            "PER.   1 :    12.500 %  PER.   2 :    -3.000 %  PER.   3 :     7.250 %  \r\n"
            "PER.   4 :     0.500 %  \r\n"
            "\r\n");
}

TEST(SeparatorLine, RuleLinesHaveTheirLengthsAndPatterns) {
  EXPECT_EQ(separatorText(SeparatorLine::Hyphens76), std::string(76, '-'));
  EXPECT_EQ(separatorText(SeparatorLine::Hyphens77), std::string(77, '-'));

  const std::string blank78 = separatorText(SeparatorLine::HyphenBlank78);
  ASSERT_EQ(blank78.size(), 78u);
  for (std::size_t i = 0; i < blank78.size(); ++i) {
    EXPECT_EQ(blank78[i], i % 2 == 0 ? '-' : ' ') << "at " << i;
  }

  const std::string blank77 = separatorText(SeparatorLine::HyphenBlank77);
  ASSERT_EQ(blank77.size(), 77u);
  // The shorter pattern is the longer one without its last blank, so it begins and ends with a
  // hyphen.
  EXPECT_EQ(blank77, blank78.substr(0, 77));
}

}  // namespace
}  // namespace koba
