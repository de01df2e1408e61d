/*
 * Holds the arithmetic of the two statements and the tables that tie each field name to its
 * member. The tables let clearing and the finite checks loop over a group of items without naming
 * them again. Totals and income lines are derived from the entries by separate functions, and the
 * checks only read what those have stored, so the matching computation has to run first.
 */
#include "analysis/statements/financial_statements.hpp"

#include <array>

namespace koba {
namespace {

using S = StatementState;

// Each entry pairs a name with a pointer to member, so one table serves every StatementState.
// Clearing follows this table, so an item left out of it would keep its value.
constexpr std::array kBalanceSheetInputs = {
    StatementItem{"CASH", &S::CASH},   StatementItem{"MSEC", &S::MSEC},   StatementItem{"AREC", &S::AREC},
    StatementItem{"INV", &S::INV},     StatementItem{"OCA", &S::OCA},     StatementItem{"GFA", &S::GFA},
    StatementItem{"ACDEP", &S::ACDEP}, StatementItem{"OTHA", &S::OTHA},   StatementItem{"AP", &S::AP},
    StatementItem{"NP", &S::NP},       StatementItem{"ACCRU", &S::ACCRU}, StatementItem{"OCL", &S::OCL},
    StatementItem{"LTD", &S::LTD},     StatementItem{"PS", &S::PS},       StatementItem{"CS", &S::CS},
};

constexpr std::array kBalanceSheetTotals = {
    StatementItem{"TOTCA", &S::TOTCA}, StatementItem{"NETFA", &S::NETFA}, StatementItem{"TOTA", &S::TOTA},
    StatementItem{"TCL", &S::TCL},     StatementItem{"TL", &S::TL},       StatementItem{"TC", &S::TC},
};

constexpr std::array kIncomeStatementInputs = {
    StatementItem{"SALES", &S::SALES},   StatementItem{"CGS", &S::CGS}, StatementItem{"OPEXP", &S::OPEXP},
    StatementItem{"INTEXP", &S::INTEXP}, StatementItem{"TAX", &S::TAX}, StatementItem{"PFDIV", &S::PFDIV},
};

// These are derived values, and their finite check covers only what is listed here.
constexpr std::array kIncomeStatementLines = {
    StatementItem{"GP", &S::GP},       StatementItem{"EBIT", &S::EBIT},   StatementItem{"PTINC", &S::PTINC},
    StatementItem{"ATINC", &S::ATINC}, StatementItem{"APINC", &S::APINC},
};

void zero(StatementState& s, std::span<const StatementItem> items) {
  for (const StatementItem& item : items) s.*item.member = 0;
}

// Stops at the first figure that is not finite and returns its refusal. An empty refusal means
// that every item in the list passed.
Refusal unlessAllFinite(const StatementState& s, std::span<const StatementItem> items,
                        std::string_view what) {
  for (const StatementItem& item : items) {
    if (Refusal refusal = unlessFinite({s.*item.member}, what)) return refusal;
  }
  return {};
}

}  // namespace

// The spans look into constant tables with static lifetime, so callers may keep them.
std::span<const StatementItem> balanceSheetInputs() { return kBalanceSheetInputs; }
std::span<const StatementItem> balanceSheetTotals() { return kBalanceSheetTotals; }
std::span<const StatementItem> incomeStatementInputs() { return kIncomeStatementInputs; }
std::span<const StatementItem> incomeStatementLines() { return kIncomeStatementLines; }

// The order matters, as later lines use earlier ones: TOTCA and NETFA go into TOTA, and TCL goes
// into TL and then TC. ACDEP is entered as a positive amount and subtracted, so GFA 500 and ACDEP
// 200 give NETFA 300.
void computeTotals(StatementState& s) {
  s.TOTCA = s.CASH + s.MSEC + s.AREC + s.INV + s.OCA;
  s.NETFA = s.GFA - s.ACDEP;
  s.TOTA = s.TOTCA + s.NETFA + s.OTHA;
  s.TCL = s.AP + s.NP + s.ACCRU + s.OCL;
  s.TL = s.TCL + s.LTD;
  s.TC = s.TL + s.PS + s.CS;
}

Refusal totalsRefusal(const StatementState& s) {
  return unlessAllFinite(s, kBalanceSheetTotals, "THE TOTALS ARE TOO LARGE TO SHOW");
}

Refusal incomeLinesRefusal(const StatementState& s) {
  return unlessAllFinite(s, kIncomeStatementLines, "THE INCOME FIGURES ARE TOO LARGE TO SHOW");
}

void computeIncomeLines(StatementState& s) {
  s.GP = s.SALES - s.CGS;
  s.EBIT = s.GP - s.OPEXP;
  s.PTINC = s.EBIT - s.INTEXP;
  // This overwrites the entered tax and has to precede ATINC. With SALES 100, CGS 60, OPEXP 50,
  // INTEXP 5 and TAX 8, PTINC is -15, TAX becomes 0 and ATINC stays -15.
  if (s.PTINC <= 0) s.TAX = 0;
  s.ATINC = s.PTINC - s.TAX;
  s.APINC = s.ATINC - s.PFDIV;
}

bool balanceSheetBalances(const StatementState& s) {
  // The margin absorbs the rounding of sums of decimal amounts. Against a TOTA of 100, a TC of
  // 100.004 balances and one of 100.01 does not.
  return !(s.TC + 0.005 < s.TOTA || s.TC - 0.005 > s.TOTA);
}

// Reads PTINC as last computed, so computeIncomeLines must have run on the current entries.
bool taxMissing(const StatementState& s) { return s.PTINC > 0 && s.TAX <= 0; }

// The totals are not touched and keep their old values until computeTotals runs again.
void clearBalanceSheet(StatementState& s) {
  zero(s, kBalanceSheetInputs);
  s.returningFlag = false;
}

// The balance-sheet entries stay, so computeTotals can restore the totals that are zeroed here.
void clearIncomeStatement(StatementState& s) {
  zero(s, kIncomeStatementInputs);
  zero(s, kIncomeStatementLines);
  zero(s, kBalanceSheetTotals);
  s.returningFlag = false;
}

}  // namespace koba
