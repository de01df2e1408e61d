// The printed analysis: the header before every chosen section, the sections
// in statement order, and lines whose figures outgrow their mask.

#include "analysis/statements/statement_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/analysis/statements/worked_statements.hpp"
#include "tests/support/report_text.hpp"

namespace koba {
namespace {

using testing::printedLines;

// Builds the report for a choice of sections, turns it into text with printedLines and compares
// whole lines, spaces included. One test checks the structure through line counts, fixed positions
// and section titles; the others look for single lines with known figures. Each report starts from
// the worked statements, and a test that changes them recomputes totals and income lines before
// printing. The header constant must match the printed line exactly, since it is both counted and
// expected first.
constexpr const char* kHeader =
    "***                  F I N A N C I A L    A N A L Y S I S                ***";

// Matches a complete line, so a figure shifted by one column counts as absent.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

struct ChoiceCase {
  StatementReportChoice choice;
  std::size_t lineCount;  // 4 header lines, then 31 balance-sheet, 15 income, 28 ratio lines
  std::vector<std::string> sectionsInOrder;
};

// The count for all sections, 4 + 31 + 15 + 28 = 78, allows for one header only; a header before
// each of the three sections would give 86.
TEST(StatementReport, EachChoicePrintsTheHeaderOnceAndItsSections) {
  const std::string balanceSheet =
      "COMMON SIZE BALANCE SHEET - - - - - - - - - - - - - - - - - - - - - - - - - -";
  const std::string income = "COMMON SIZE INCOME STATEMENT - - - - - - - - - - - - - - - - - - - - - - - -";
  const std::string ratios = "FINANCIAL RATIOS - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
  const ChoiceCase cases[] = {
      {StatementReportChoice::BalanceSheet, 35, {balanceSheet}},
      {StatementReportChoice::IncomeStatement, 19, {income}},
      {StatementReportChoice::Ratios, 32, {ratios}},
      {StatementReportChoice::All, 78, {balanceSheet, income, ratios}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    const std::vector<std::string> lines = printedLines(statementReport(workedStatements(), c.choice));
    EXPECT_EQ(lines.size(), c.lineCount);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kHeader), 1);
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines[2], std::string(77, '='));
    // Collects the titles in printed order, so that a missing, repeated, extra or misplaced
    // section fails the one comparison.
    std::vector<std::string> sections;
    for (const std::string& line : lines) {
      if (line == balanceSheet || line == income || line == ratios) sections.push_back(line);
    }
    EXPECT_EQ(sections, c.sectionsInOrder);
    // Index 4 is the line straight after the four header lines.
    EXPECT_EQ(lines[4], c.sectionsInOrder.front());
  }
}

// The masks round to one decimal, so an inventory turnover of 200 / 30 prints as 6.7.
TEST(StatementReport, FiguresOfTheWorkedExample) {
  const std::vector<std::string> lines =
      printedLines(statementReport(workedStatements(), StatementReportChoice::All));
  for (const char* line : {
           "Cash                             10.00    10.0 %",
           "   Total Assets                 100.00   100.0 %",
           "Sales                           200.00   100.0 %",
           " -Income Taxes                   12.00     6.0 %",
           "Current Ratio ......................   3.0 TIMES",
           "Inventory Turnover .................   6.7 TIMES",
           "Average Collection Period ..........  36.0 DAYS",
           "Debt to Equity Ratio ............... 100.0 %",
           "Return on Common Equity ............  36.0 %",
       }) {
    EXPECT_TRUE(contains(lines, line)) << line;
  }
  EXPECT_EQ(lines.back(), std::string(77, '-'));
}

// The percentage mask of a single item has room for 10.0 but not for 150.0, which therefore prints
// in full behind a percent sign and lengthens the line. The ratio 999.99 rounds to 1000.0 at one
// decimal and overflows in the same way.
TEST(StatementReport, AFigureTooWideForItsMaskPrintsWholeAfterAPercentSign) {
  StatementState s = workedStatements();
  s.GFA = 150;  // an item larger than total assets
  // Net fixed assets stay 150 - 110 = 40, so total assets remain 100 and the percentages equal the
  // amounts.
  s.ACDEP = 110;
  s.AP = s.NP = 0;  // the current ratio falls back to 999.99
  // Takes over the 20 removed from current liabilities, which keeps total liabilities at 50 and
  // the statement in balance.
  s.LTD = 50;
  computeTotals(s);
  computeIncomeLines(s);
  const std::vector<std::string> lines = printedLines(statementReport(s, StatementReportChoice::All));
  for (const char* line : {
           "Gross Fixed Assets              150.00    %150.0 %",
           " -Accd. Depreciation            110.00    %110.0 %",
           "Current Ratio ......................  %1000.0 TIMES",
       }) {
    EXPECT_TRUE(contains(lines, line)) << line;
  }
}

}  // namespace
}  // namespace koba
