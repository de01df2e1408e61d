#pragma once
// The balance sheet and income statement of KOBAMENU's financial statement
// analysis: the entered items, their totals and derived lines, the checks made
// before the income statement and the ratios are shown, and the two clear
// routines. Members that fill an engine field carry its name; all values are
// currency units and last for the whole run of KOBAMENU.

#include <span>
#include <string_view>

#include "kernel/numeric/refusal.hpp"

namespace koba {

struct StatementState {
  // Balance sheet, entered on page 1 in this order.
  double CASH = 0;
  double MSEC = 0;   // marketable securities
  double AREC = 0;   // accounts receivable
  double INV = 0;    // inventories
  double OCA = 0;    // other current assets
  double GFA = 0;    // gross fixed assets
  double ACDEP = 0;  // accumulated depreciation
  double OTHA = 0;   // other assets
  double AP = 0;     // accounts payable
  double NP = 0;     // notes payable
  double ACCRU = 0;  // accruals
  double OCL = 0;    // other current liabilities
  double LTD = 0;    // long-term debt
  double PS = 0;     // preferred stock
  double CS = 0;     // common stockholders' equity

  // Balance-sheet totals.
  double TOTCA = 0;  // total current assets
  double NETFA = 0;  // net fixed assets
  double TOTA = 0;   // total assets
  double TCL = 0;    // total current liabilities
  double TL = 0;     // total liabilities
  double TC = 0;     // total liabilities and equity

  // Income statement, entered on page 2 in this order.
  double SALES = 0;
  double CGS = 0;     // cost of goods sold
  double OPEXP = 0;   // operating expenses
  double INTEXP = 0;  // interest expense
  double TAX = 0;     // income taxes
  double PFDIV = 0;   // preferred dividends

  // Derived income lines.
  double GP = 0;     // gross profit
  double EBIT = 0;   // earnings before interest and taxes
  double PTINC = 0;  // pretax income
  double ATINC = 0;  // net income
  double APINC = 0;  // income after preferred dividends

  // Set when the user goes back to an earlier page (and when the later pages
  // find the data not correct): pages 1 and 2 then show their stored values.
  bool returningFlag = false;
};

using StatementMember = double StatementState::*;

// One line of a statement: the item's engine field and its member.
struct StatementItem {
  std::string_view field;
  StatementMember member;
};

// The items in the order the pages ask and show them.
std::span<const StatementItem> balanceSheetInputs();     // CASH .. CS
std::span<const StatementItem> balanceSheetTotals();     // TOTCA, NETFA, TOTA, TCL, TL, TC
std::span<const StatementItem> incomeStatementInputs();  // SALES .. PFDIV
std::span<const StatementItem> incomeStatementLines();   // GP, EBIT, PTINC, ATINC, APINC

void computeTotals(StatementState& s);

// Entries near the largest double add up beyond it: such totals, or lines of
// the income statement, have no figure to show or print.
Refusal totalsRefusal(const StatementState& s);
Refusal incomeLinesRefusal(const StatementState& s);

// Gross profit down to income after preferred dividends. Pretax income of 0 or
// less carries no tax: TAX is set to 0 first.
void computeIncomeLines(StatementState& s);

// Total liabilities and equity within 0.005 of total assets, either way.
bool balanceSheetBalances(const StatementState& s);

// Stated (positive) pretax income must carry a positive tax.
bool taxMissing(const StatementState& s);

// FK5 on page 1: the fifteen balance-sheet items.
void clearBalanceSheet(StatementState& s);
// FK5 on page 2: the income statement, its derived lines and the balance-sheet
// totals (computed again when page 2 is shown).
void clearIncomeStatement(StatementState& s);

}  // namespace koba
