/*
 * Builds the printed analysis as a list of lines: a header followed by the chosen sections, each
 * made by its own function and appended. Items, masks and ratio formulas come from the statement
 * figures, so paper and pages share them. Divisors are not tested and totals not computed here;
 * the state must have passed statementsPrintable first.
 */
#include "analysis/statements/statement_report.hpp"

#include <cassert>
#include <string>

#include "analysis/statements/statement_figures.hpp"

namespace koba {
namespace {

// Copies the lines to the end. `lines` must be a different report from `report`, since a vector
// cannot insert a range of its own elements.
void append(Report& report, const Report& lines) { report.insert(report.end(), lines.begin(), lines.end()); }

void appendBlankLines(Report& report, int count) {
  for (int i = 0; i < count; ++i) report.push_back(blankLine());
}

// Each line prints the item and the item as a percent of `whole`.
void appendCommonSizeLines(Report& report, const StatementState& s, std::span<const CommonSizeLine> lines,
                           double whole) {
  for (const CommonSizeLine& line : lines) {
    const double item = s.*line.member;
    // The two values fill the mask's two number places in order: an item of 50 in a whole of 200
    // prints 50 and 25. `whole` must not be 0.
    report.push_back(maskLine(std::string(line.reportMask), {item, item / whole * 100}));
  }
}

// Printed once whatever the choice, so a single section opens in the same way as the full report.
Report header() {
  return {
      textLine("***                  F I N A N C I A L    A N A L Y S I S                ***"),
      blankLine(),
      textLine(std::string(77, '=')),
      blankLine(),
  };
}

Report balanceSheetSection(const StatementState& s) {
  Report report = {
      textLine("COMMON SIZE BALANCE SHEET - - - - - - - - - - - - - - - - - - - - - - - - - -"),
      blankLine(),
      textLine("                              ASSETS"),
      blankLine(),
  };
  appendCommonSizeLines(report, s, commonSizeAssets(), s.TOTA);
  appendBlankLines(report, 2);
  append(report, {textLine("                     LIABILITIES AND EQUITY"), blankLine()});
  // The liabilities are also measured against total assets, not against their own total, as on
  // page 3.
  appendCommonSizeLines(report, s, commonSizeLiabilities(), s.TOTA);
  appendBlankLines(report, 2);
  return report;
}

Report incomeStatementSection(const StatementState& s) {
  Report report = {
      textLine("COMMON SIZE INCOME STATEMENT - - - - - - - - - - - - - - - - - - - - - - - -"),
      blankLine(),
  };
  // Every line, SALES included, is a percentage of sales, so the first one prints 100.
  appendCommonSizeLines(report, s, commonSizeIncomeLines(), s.SALES);
  appendBlankLines(report, 2);
  return report;
}

// Groups the ratios by kind, unlike the order of page 5. Fractions are multiplied by 100 here,
// while the page uses the factors of its table, so a ratio that changes between fraction and plain
// number must be changed in both places.
Report ratioSection(const FinancialRatios& r) {
  return {
      textLine("FINANCIAL RATIOS - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -"),
      blankLine(),
      textLine("                  LIQUIDITY RATIOS"),
      blankLine(),
      maskLine("Current Ratio ......................  ##.# TIMES", {r.currentRatio}),
      maskLine("Acid Test Ratio ....................  ##.# TIMES", {r.acidTestRatio}),
      blankLine(),
      textLine("               ASSET MANAGEMENT RATIOS"),
      blankLine(),
      maskLine("Inventory Turnover .................  ##.# TIMES", {r.inventoryTurnover}),
      maskLine("Average Collection Period ..........  ##.# DAYS", {r.collectionPeriodDays}),
      maskLine("Fixed Asset Turnover ...............  ##.# TIMES", {r.fixedAssetTurnover}),
      maskLine("Total Asset Turnover ...............  ##.# TIMES", {r.totalAssetTurnover}),
      blankLine(),
      textLine("                DEBT MANAGEMENT RATIOS"),
      blankLine(),
      maskLine("Debt Ratio .........................  ##.# %", {r.debtRatioFraction * 100}),
      maskLine("Debt to Equity Ratio ............... ###.# %", {r.debtToEquityFraction * 100}),
      maskLine("Times Interest Earned Ratio ........  ##.# TIMES", {r.timesInterestEarned}),
      blankLine(),
      textLine("                 PROFITABILITY RATIOS"),
      blankLine(),
      maskLine("Operating Profit Margin ............  ##.# %", {r.operatingMarginFraction * 100}),
      maskLine("Net Profit Margin  .................  ##.# %", {r.netMarginFraction * 100}),
      maskLine("Return on Total Assets .............  ##.# %", {r.returnOnAssetsFraction * 100}),
      maskLine("Return on Common Equity ............  ##.# %", {r.returnOnEquityFraction * 100}),
      blankLine(),
      separatorLine(SeparatorLine::Hyphens77),
  };
}

}  // namespace

Report statementReport(const StatementState& s, StatementReportChoice choice) {
  // States the caller's duty rather than handling an error: the sections below divide by total
  // assets and sales, which this check has shown to be usable.
  assert(statementsPrintable(s));
  const bool all = choice == StatementReportChoice::All;
  Report report = header();
  // The three tests are independent and in statement order, so All passes each of them and a
  // single choice passes just one.
  if (all || choice == StatementReportChoice::BalanceSheet) append(report, balanceSheetSection(s));
  if (all || choice == StatementReportChoice::IncomeStatement) append(report, incomeStatementSection(s));
  if (all || choice == StatementReportChoice::Ratios) append(report, ratioSection(financialRatios(s)));
  return report;
}

}  // namespace koba
