// The common-size pages, the thirteen ratios with their fallbacks, and the
// statements for which a page or the print choice has no figures.

#include "analysis/statements/statement_figures.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/analysis/statements/worked_statements.hpp"

namespace koba {
namespace {

// Derives percentages and ratios from the worked statements and checks their values, their display
// order and when they are withheld. The page functions return an optional list of named figures,
// empty when the page cannot be shown, so each test confirms it before reading. Tests that alter
// the inputs through a small function recompute totals and then income lines, because the pages
// draw on those derived values. A zero divisor has two outcomes: some ratios take a fixed
// fallback, while other zeros withhold the whole page.
std::vector<std::string> fieldsOf(const PageFigures& figures) {
  std::vector<std::string> fields;
  for (const PageFigure& figure : figures) fields.emplace_back(figure.field);
  return fields;
}

// Returns the first figure with this name. A missing name records a failure and yields 0, so the
// test goes on and its later checks still run.
double valueOf(const PageFigures& figures, std::string_view field) {
  for (const PageFigure& figure : figures) {
    if (figure.field == field) return figure.value;
  }
  ADD_FAILURE() << "no field " << field;
  return 0;
}

TEST(StatementFigures, RatioPageOfTheWorkedExample) {
  const std::optional<PageFigures> page = ratioFigures(workedStatements());
  ASSERT_TRUE(page);
  // Display order of the page; the figures by hand from the worked statements:
  // 60/20, 50/100, 30/20, 50/50, 40/10, 200/30, 40/200, 18/200, 20/200*360,
  // 200/40, 18/100, 200/100, 18/50 (fractions times 100).
  const std::vector<std::pair<std::string, double>> expected = {
      {"CR", 3},  {"DR", 50},  {"AT", 1.5}, {"DTE", 100}, {"TIE", 4},  {"ITO", 200.0 / 30}, {"GPM", 20},
      {"NPM", 9}, {"ACP", 36}, {"FATO", 5}, {"ROA", 18},  {"TATO", 2}, {"ROE", 36},
  };
  // Stops the test on a different length, since the loop below indexes the page by the expected
  // positions.
  ASSERT_EQ(page->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ((*page)[i].field, expected[i].first);
    EXPECT_NEAR((*page)[i].value, expected[i].second, 1e-12);
  }
}

TEST(StatementFigures, CommonSizePagesInTheirDisplayOrder) {
  const StatementState s = workedStatements();
  const std::optional<PageFigures> balanceSheet = commonSizeBalanceSheet(s);
  const std::optional<PageFigures> income = commonSizeIncomeStatement(s);
  ASSERT_TRUE(balanceSheet && income);
  EXPECT_EQ(fieldsOf(*balanceSheet),
            (std::vector<std::string>{"CASHCS",  "MSECCS",  "ARECCS", "INVCS",  "OCACS", "TOTCACS", "GFACS",
                                      "ACDEPCS", "NETFACS", "OTHACS", "TOTACS", "APCS",  "NPCS",    "ACCRUCS",
                                      "OCLCS",   "TCLCS",   "LTDCS",  "TLCS",   "PSCS",  "CSCS",    "TCCS"}));
  EXPECT_EQ(fieldsOf(*income),
            (std::vector<std::string>{"SALESCS", "CGSCS", "GPCS", "OPEXPCS", "EBITCS", "INTEXPCS", "PTINCCS",
                                      "TAXCS", "ATINCCS", "PFDIVCS", "APINCCS"}));
  // Total assets are 100, so each item is its own percentage; sales are 200.
  EXPECT_DOUBLE_EQ(valueOf(*balanceSheet, "INVCS"), 30);
  EXPECT_DOUBLE_EQ(valueOf(*balanceSheet, "NETFACS"), 40);
  EXPECT_DOUBLE_EQ(valueOf(*balanceSheet, "TCCS"), 100);
  EXPECT_DOUBLE_EQ(valueOf(*income, "CGSCS"), 60);
  EXPECT_DOUBLE_EQ(valueOf(*income, "TAXCS"), 6);
  // 18 of income after preferred dividends over sales of 200.
  EXPECT_DOUBLE_EQ(valueOf(*income, "APINCCS"), 9);
}

// Each change edits inputs only; field names the one figure that is then compared with shown.
struct FallbackCase {
  const char* what;
  std::function<void(StatementState&)> change;
  const char* field;
  double shown;
};

// The fallbacks differ in size: ratios shown as plain numbers take 999.99, while the two equity
// percentages take 0.99999, shown as 99.999. For ROE the 50 of equity moves to preferred stock, so
// total equity stays 50 and only the common part is 0. The altered statements need not balance for
// the page to appear.
TEST(StatementFigures, ARatioWhoseDivisorIsZeroTakesItsFallback) {
  const FallbackCase cases[] = {
      {"no current liabilities: current ratio", [](StatementState& s) { s.AP = s.NP = 0; }, "CR", 999.99},
      {"no current liabilities: acid test", [](StatementState& s) { s.AP = s.NP = 0; }, "AT", 999.99},
      {"no inventories", [](StatementState& s) { s.INV = 0; }, "ITO", 999.99},
      {"no net fixed assets", [](StatementState& s) { s.ACDEP = s.GFA; }, "FATO", 999.99},
      {"no interest expense", [](StatementState& s) { s.INTEXP = 0; }, "TIE", 999.99},
      {"no common equity: 0.99999 shown times 100", [](StatementState& s) { s.PS = 50, s.CS = 0; }, "ROE",
       99.999},
      {"no equity at all", [](StatementState& s) { s.CS = 0; }, "DTE", 99.999},
  };
  for (const FallbackCase& c : cases) {
    SCOPED_TRACE(c.what);
    StatementState s = workedStatements();
    c.change(s);
    computeTotals(s);
    computeIncomeLines(s);
    const std::optional<PageFigures> page = ratioFigures(s);
    ASSERT_TRUE(page);
    EXPECT_NEAR(valueOf(*page, c.field), c.shown, 1e-9);
  }
  // Checked through financialRatios directly, because the ratio page is withheld when sales are 0
  // and could not show this fallback.
  StatementState noSales = workedStatements();
  noSales.SALES = 0;
  EXPECT_EQ(financialRatios(noSales).operatingMarginFraction, 999.99);
}

// One flag for each page and one for printing, since the same statements can allow some and refuse
// others.
struct NoFiguresCase {
  const char* what;
  std::function<void(StatementState&)> change;
  bool balanceSheetPage, incomePage, ratioPage, printable;
};

// The pages fail independently: without sales the balance sheet page still shows, and without
// assets the income page does. Assets of 1e-310 are not 0, yet 100 / 1e-310 is beyond a double, so
// that page is withheld as well. Common stock of 51 puts 101 against assets of 100, which stops
// printing but no page.
TEST(StatementFigures, PagesWithoutADivisorShowNoFigures) {
  const NoFiguresCase cases[] = {
      {"the worked statements", [](StatementState&) {}, true, true, true, true},
      {"no sales", [](StatementState& s) { s.SALES = s.CGS = s.OPEXP = s.INTEXP = s.TAX = 0; }, true, false,
       false, false},
      {"no assets", [](StatementState& s) { s = StatementState{.SALES = 200}; }, false, true, false, false},
      {"preferred stock cancelling common equity", [](StatementState& s) { s.PS = 50, s.CS = -50; }, true,
       true, false, false},
      {"total assets so small that the percentages overflow",
       [](StatementState& s) { s = StatementState{.CASH = 1e-310, .CS = 1e-310, .SALES = 200}; }, false, true,
       false, false},
      {"a balance sheet that does not balance", [](StatementState& s) { s.CS = 51; }, true, true, true,
       false},
  };
  for (const NoFiguresCase& c : cases) {
    SCOPED_TRACE(c.what);
    StatementState s = workedStatements();
    c.change(s);
    computeTotals(s);
    computeIncomeLines(s);
    EXPECT_EQ(commonSizeBalanceSheet(s).has_value(), c.balanceSheetPage);
    EXPECT_EQ(commonSizeIncomeStatement(s).has_value(), c.incomePage);
    EXPECT_EQ(ratioFigures(s).has_value(), c.ratioPage);
    EXPECT_EQ(statementsPrintable(s), c.printable);
  }
}

}  // namespace
}  // namespace koba
