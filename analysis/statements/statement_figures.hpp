#pragma once
// What pages 3 to 5 of the financial statement analysis show: the common-size
// balance sheet (each item in percent of total assets), the common-size income
// statement (each line in percent of sales) and thirteen financial ratios.
// A page whose figures have no value (a divisor of 0, or percentages too large
// for a double) gets nothing: the pages then show the "Data not correct"
// ERROR instead.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/statements/financial_statements.hpp"

namespace koba {

inline constexpr std::string_view kDataNotCorrect =
    "Data not correct, check Balance Sheet and/or Income Statement.";

// One line of a common-size statement, in statement order: the page field that
// shows its percentage, the item, and the report line that prints both.
struct CommonSizeLine {
  std::string_view field;  // the item's field name followed by "CS"
  StatementMember member;
  std::string_view reportMask;  // the item's value, then its percentage
};

std::span<const CommonSizeLine> commonSizeAssets();       // CASH .. TOTA
std::span<const CommonSizeLine> commonSizeLiabilities();  // AP .. TC
std::span<const CommonSizeLine> commonSizeIncomeLines();  // SALES .. APINC

struct PageFigure {
  std::string_view field;
  double value;
};
using PageFigures = std::vector<PageFigure>;

// Fallbacks when a divisor is 0: 999.99 for the times figures and the
// operating margin, 0.99999 for the two equity ratios. The collection period,
// total asset turnover, debt ratio, net margin and return on assets have none:
// they divide by sales or total assets, and page 5 needs both.
struct FinancialRatios {
  double currentRatio = 0;             // CR, times
  double acidTestRatio = 0;            // AT, times
  double inventoryTurnover = 0;        // ITO, times
  double collectionPeriodDays = 0;     // ACP, 360-day year
  double fixedAssetTurnover = 0;       // FATO, times
  double totalAssetTurnover = 0;       // TATO, times
  double debtRatioFraction = 0;        // DR shows it times 100
  double returnOnAssetsFraction = 0;   // ROA shows it times 100
  double operatingMarginFraction = 0;  // GPM shows it times 100
  double netMarginFraction = 0;        // NPM shows it times 100
  double returnOnEquityFraction = 0;   // ROE shows it times 100
  double debtToEquityFraction = 0;     // DTE shows it times 100
  double timesInterestEarned = 0;      // TIE, times
};

FinancialRatios financialRatios(const StatementState& s);

// The ratio fields of page 5 in display order: CR, DR, AT, DTE, ...
std::vector<std::string_view> ratioFields();

// Page 3 (needs total assets), page 4 (needs sales) and page 5 (needs both,
// and preferred plus common equity unless both are 0), in display order.
std::optional<PageFigures> commonSizeBalanceSheet(const StatementState& s);
std::optional<PageFigures> commonSizeIncomeStatement(const StatementState& s);
std::optional<PageFigures> ratioFigures(const StatementState& s);

// The print choice's data check: a balanced balance sheet and every page's
// figures defined. Totals and derived lines as last computed.
bool statementsPrintable(const StatementState& s);

}  // namespace koba
