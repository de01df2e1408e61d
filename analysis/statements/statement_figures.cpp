/*
 * Works out the common-size percentages and the ratios from a StatementState, driven by constant
 * tables that pair a page field with a pointer to the member it reads. The same tables give
 * callers the field names and report lines, so names and figures come in one order. The page
 * functions refuse a zero divisor first, then build the figures and drop the whole page if one of
 * them is not finite. The state is only read here: its totals and income lines must have been
 * computed before, or the figures describe old entries.
 */
#include "analysis/statements/statement_figures.hpp"

#include <array>

#include "kernel/numeric/finite_results.hpp"

namespace koba {
namespace {

using S = StatementState;

// Row order is both page order and report order. TOTA divided by itself is 100 %, so its mask has
// a third digit before the point where the other rows have two.
constexpr std::array kAssets = {
    CommonSizeLine{"CASHCS", &S::CASH, "Cash                     ##########.##    ##.# %"},
    CommonSizeLine{"MSECCS", &S::MSEC, "Marketable Securities    ##########.##    ##.# %"},
    CommonSizeLine{"ARECCS", &S::AREC, "Accounts Receivable      ##########.##    ##.# %"},
    CommonSizeLine{"INVCS", &S::INV, "Inventories              ##########.##    ##.# %"},
    CommonSizeLine{"OCACS", &S::OCA, "Other Current Assets     ##########.##    ##.# %"},
    CommonSizeLine{"TOTCACS", &S::TOTCA, "  total Cur. Assets      ##########.##    ##.# %"},
    CommonSizeLine{"GFACS", &S::GFA, "Gross Fixed Assets       ##########.##    ##.# %"},
    CommonSizeLine{"ACDEPCS", &S::ACDEP, " -Accd. Depreciation     ##########.##    ##.# %"},
    CommonSizeLine{"NETFACS", &S::NETFA, "Net Fixed Assets         ##########.##    ##.# %"},
    CommonSizeLine{"OTHACS", &S::OTHA, "Other Assets             ##########.##    ##.# %"},
    CommonSizeLine{"TOTACS", &S::TOTA, "   Total Assets          ##########.##   ###.# %"},
};

// These are also percentages of total assets, so the last row comes to 100 when the sheet
// balances; its mask has the third digit for that.
constexpr std::array kLiabilities = {
    CommonSizeLine{"APCS", &S::AP, "Accounts Payable         ##########.##    ##.# %"},
    CommonSizeLine{"NPCS", &S::NP, "Notes Payable            ##########.##    ##.# %"},
    CommonSizeLine{"ACCRUCS", &S::ACCRU, "Accruals                 ##########.##    ##.# %"},
    CommonSizeLine{"OCLCS", &S::OCL, "Other Cur. Liabilities   ##########.##    ##.# %"},
    CommonSizeLine{"TCLCS", &S::TCL, "   Total Cur. Liab.      ##########.##    ##.# %"},
    CommonSizeLine{"LTDCS", &S::LTD, "Long-term Debt           ##########.##    ##.# %"},
    CommonSizeLine{"TLCS", &S::TL, "   Total Liabilities     ##########.##    ##.# %"},
    CommonSizeLine{"PSCS", &S::PS, "Preferred Stock          ##########.##    ##.# %"},
    CommonSizeLine{"CSCS", &S::CS, "Com. Stockhds' Equity    ##########.##    ##.# %"},
    CommonSizeLine{"TCCS", &S::TC, "   Tot. Liab. and Eq.    ##########.##   ###.# %"},
};

// Scaled by SALES, so the first row is 100 for usable sales. The minus in a label such as " -Cost
// of Goods" is only text: the figure keeps the member's own sign.
constexpr std::array kIncomeLines = {
    CommonSizeLine{"SALESCS", &S::SALES, "Sales                    ##########.##   ###.# %"},
    CommonSizeLine{"CGSCS", &S::CGS, " -Cost of Goods          ##########.##    ##.# %"},
    CommonSizeLine{"GPCS", &S::GP, "Gross Profit             ##########.##    ##.# %"},
    CommonSizeLine{"OPEXPCS", &S::OPEXP, " -Operating Expenses     ##########.##    ##.# %"},
    CommonSizeLine{"EBITCS", &S::EBIT, "Ebit                     ##########.##    ##.# %"},
    CommonSizeLine{"INTEXPCS", &S::INTEXP, " -Interest Expense       ##########.##    ##.# %"},
    CommonSizeLine{"PTINCCS", &S::PTINC, "Pretax Income            ##########.##    ##.# %"},
    CommonSizeLine{"TAXCS", &S::TAX, " -Income Taxes           ##########.##    ##.# %"},
    CommonSizeLine{"ATINCCS", &S::ATINC, "Net Income               ##########.##    ##.# %"},
    CommonSizeLine{"PFDIVCS", &S::PFDIV, " -Preferred Dividends    ##########.##    ##.# %"},
    CommonSizeLine{"APINCCS", &S::APINC, "Income After Pref. Div.  ##########.##    ##.# %"},
};

// Page 5 in display order: each ratio's field, and its factor (100 shows a fraction in percent).
struct RatioField {
  std::string_view field;
  double FinancialRatios::*ratio;
  double factor;
};

using R = FinancialRatios;

// ratioFields and ratioFigures both walk this table, which keeps names and values in step. With
// its factor of 100 a debt ratio of 0.45 shows as 45, while a current ratio of 2.1 stays 2.1.
constexpr std::array kRatioFields = {
    RatioField{"CR", &R::currentRatio, 1},
    RatioField{"DR", &R::debtRatioFraction, 100},
    RatioField{"AT", &R::acidTestRatio, 1},
    RatioField{"DTE", &R::debtToEquityFraction, 100},
    RatioField{"TIE", &R::timesInterestEarned, 1},
    RatioField{"ITO", &R::inventoryTurnover, 1},
    RatioField{"GPM", &R::operatingMarginFraction, 100},
    RatioField{"NPM", &R::netMarginFraction, 100},
    RatioField{"ACP", &R::collectionPeriodDays, 1},
    RatioField{"FATO", &R::fixedAssetTurnover, 1},
    RatioField{"ROA", &R::returnOnAssetsFraction, 100},
    RatioField{"TATO", &R::totalAssetTurnover, 1},
    RatioField{"ROE", &R::returnOnEquityFraction, 100},
};

// Divides, or gives the fallback when the divisor is 0.
double ratioOr(double fallback, double dividend, double divisor) {
  // Only an exact 0 takes the fallback, even for 0 / 0. A tiny divisor still divides and may give
  // infinity, which definedOrNothing catches for the page.
  return divisor == 0 ? fallback : dividend / divisor;
}

bool allFiniteFigures(const PageFigures& figures) {
  for (const PageFigure& figure : figures) {
    if (!allFinite({figure.value})) return false;
  }
  return true;
}

// All or nothing, so a page has no gaps. Sales of 1e-308, for example, make the scale 100 / 1e-308
// overflow to infinity; nonzero items then become infinite and zero items NaN, and the page is
// refused.
std::optional<PageFigures> definedOrNothing(PageFigures figures) {
  if (!allFiniteFigures(figures)) return std::nullopt;
  return figures;
}

// Appends instead of replacing, so the balance sheet can add its two halves to one list. With CASH
// 50 and TOTA 200 the scale is 0.5 and the figure 25.
void appendScaled(PageFigures& figures, const StatementState& s, std::span<const CommonSizeLine> lines,
                  double scale) {
  for (const CommonSizeLine& line : lines) figures.push_back({line.field, s.*line.member * scale});
}

// Preferred plus common equity of 0 with either nonzero has no debt to equity
// ratio; both 0 takes the fallback.
bool equityDivisorDefined(const StatementState& s) { return s.PS + s.CS != 0 || (s.PS == 0 && s.CS == 0); }

}  // namespace

// The views point at string literals, so they stay valid after the returned vector is gone.
std::vector<std::string_view> ratioFields() {
  std::vector<std::string_view> fields;
  for (const RatioField& shown : kRatioFields) fields.push_back(shown.field);
  return fields;
}

// The three spans view constant tables that last for the whole run, so callers may keep them.
std::span<const CommonSizeLine> commonSizeAssets() { return kAssets; }
std::span<const CommonSizeLine> commonSizeLiabilities() { return kLiabilities; }
std::span<const CommonSizeLine> commonSizeIncomeLines() { return kIncomeLines; }

// Does not test sales or total assets: with either at 0 some results are infinite or NaN, so
// ratioFigures and statementsPrintable refuse such a state. Return on equity divides by CS alone,
// debt to equity by PS + CS. The initializers must stay in the order in which FinancialRatios
// declares its members.
FinancialRatios financialRatios(const StatementState& s) {
  return {
      .currentRatio = ratioOr(999.99, s.TOTCA, s.TCL),
      .acidTestRatio = ratioOr(999.99, s.TOTCA - s.INV, s.TCL),
      .inventoryTurnover = ratioOr(999.99, s.SALES, s.INV),
      .collectionPeriodDays = s.AREC / s.SALES * 360,
      .fixedAssetTurnover = ratioOr(999.99, s.SALES, s.NETFA),
      .totalAssetTurnover = s.SALES / s.TOTA,
      .debtRatioFraction = s.TL / s.TOTA,
      .returnOnAssetsFraction = s.APINC / s.TOTA,
      .operatingMarginFraction = ratioOr(999.99, s.EBIT, s.SALES),
      .netMarginFraction = s.APINC / s.SALES,
      .returnOnEquityFraction = ratioOr(0.99999, s.APINC, s.CS),
      .debtToEquityFraction = s.PS == 0 && s.CS == 0 ? 0.99999 : s.TL / (s.PS + s.CS),
      .timesInterestEarned = ratioOr(999.99, s.EBIT, s.INTEXP),
  };
}

std::optional<PageFigures> commonSizeBalanceSheet(const StatementState& s) {
  if (s.TOTA == 0) return std::nullopt;
  // One scale serves all items here, while the report divides item by item, so the two results can
  // differ in the last bits of the double.
  const double scale = 100 / s.TOTA;
  PageFigures figures;
  // Assets before liabilities: the page lists its fields in this order and asserts that the
  // figures match.
  appendScaled(figures, s, kAssets, scale);
  appendScaled(figures, s, kLiabilities, scale);
  return definedOrNothing(std::move(figures));
}

std::optional<PageFigures> commonSizeIncomeStatement(const StatementState& s) {
  if (s.SALES == 0) return std::nullopt;
  PageFigures figures;
  appendScaled(figures, s, kIncomeLines, 100 / s.SALES);
  return definedOrNothing(std::move(figures));
}

std::optional<PageFigures> ratioFigures(const StatementState& s) {
  // Stops the divisors that have no fallback. PS 100 with CS -100 is refused because the sum is 0
  // though neither is, while PS 0 with CS 0 goes on and takes 0.99999.
  if (s.SALES == 0 || s.TOTA == 0 || !equityDivisorDefined(s)) return std::nullopt;
  const FinancialRatios ratios = financialRatios(s);
  PageFigures figures;
  for (const RatioField& shown : kRatioFields) {
    // The member pointer is applied before the multiplication, so this is the ratio times its
    // factor.
    figures.push_back({shown.field, ratios.*shown.ratio * shown.factor});
  }
  return definedOrNothing(std::move(figures));
}

// The tests run from left to right and stop at the first failure, so the figures are built only
// for a state that passed the refusals and balances. The figures themselves are thrown away; only
// whether they exist counts.
bool statementsPrintable(const StatementState& s) {
  return !totalsRefusal(s) && !incomeLinesRefusal(s) && balanceSheetBalances(s) &&
         commonSizeBalanceSheet(s) && commonSizeIncomeStatement(s) && ratioFigures(s);
}

}  // namespace koba
