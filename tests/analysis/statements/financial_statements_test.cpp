// Totals, derived lines, the tax rule, the balance check and what each clear
// routine zeroes.

#include "analysis/statements/financial_statements.hpp"

#include <gtest/gtest.h>

#include <array>

#include "tests/analysis/statements/worked_statements.hpp"

namespace koba {
namespace {

using S = StatementState;

// Enters statement items, lets computeTotals and computeIncomeLines derive the rest in the same
// StatementState, and checks the derived values by hand figures. The checks for a missing tax and
// for balance read that state afterwards, so the compute calls have to come first. Tables of
// member pointers let one loop compare many fields. The clear routines are tested on a state with
// each listed item nonzero, which makes a zero afterwards proof of clearing.
TEST(FinancialStatements, TotalsAndDerivedLinesOfTheWorkedExample) {
  const StatementState s = workedStatements();
  // By hand: current assets 10 + 20 + 30, fixed 50 - 10, liabilities 10 + 10 + 30, equity 50.
  const std::array<std::pair<StatementMember, double>, 11> expected = {{
      {&S::TOTCA, 60},
      {&S::NETFA, 40},
      {&S::TOTA, 100},
      {&S::TCL, 20},
      {&S::TL, 50},
      {&S::TC, 100},
      // 200 - 120 = 80, - 40 = 40, - 10 = 30, - 12 tax = 18, no preferred dividends.
      {&S::GP, 80},
      {&S::EBIT, 40},
      {&S::PTINC, 30},
      {&S::ATINC, 18},
      {&S::APINC, 18},
  }};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(s.*expected[i].first, expected[i].second);
  }
}

struct TaxCase {
  const char* what;
  double sales, cgs, tax;
  double taxAfter;
  bool taxMissing;
};

// computeIncomeLines changes an input: at a pretax income of 0 or less it sets TAX to 0. With
// positive income it leaves TAX alone, even at -1, and taxMissing reports it.
TEST(FinancialStatements, PretaxIncomeOfZeroOrLessCarriesNoTax) {
  const TaxCase cases[] = {
      {"a loss: sales 100, cost 120, the tax entered is set to 0", 100, 120, 5, 0, false},
      {"pretax income of exactly 0 carries no tax either", 100, 100, 5, 0, false},
      {"income with no tax is refused", 100, 0, 0, 0, true},
      {"income with a negative tax is refused", 100, 0, -1, -1, true},
      {"income with a tax passes", 100, 0, 30, 30, false},
  };
  for (const TaxCase& c : cases) {
    SCOPED_TRACE(c.what);
    StatementState s;
    s.SALES = c.sales;
    s.CGS = c.cgs;
    s.TAX = c.tax;
    computeIncomeLines(s);
    EXPECT_EQ(s.TAX, c.taxAfter);
    EXPECT_EQ(s.ATINC, s.PTINC - c.taxAfter);
    EXPECT_EQ(taxMissing(s), c.taxMissing);
  }
}

TEST(FinancialStatements, TheBalanceSheetBalancesWithinFiveThousandthsEitherWay) {
  // Differences of 0.004 pass and 0.006 fail in both directions; a difference of exactly 0.005 is
  // not tried.
  const std::pair<double, bool> equityAgainstCash100[] = {
      {100, true}, {100.004, true}, {100.006, false}, {99.996, true}, {99.994, false}, {0, false},
  };
  for (const auto& [equity, balances] : equityAgainstCash100) {
    SCOPED_TRACE(equity);
    StatementState s;
    s.CASH = 100;
    s.CS = equity;
    computeTotals(s);
    EXPECT_EQ(balanceSheetBalances(s), balances);
  }
}

TEST(FinancialStatements, EachClearRoutineZeroesItsOwnValues) {
  struct Cleared {
    std::span<const StatementItem> items;
    bool byBalanceSheet, byIncomeStatement;
  };
  // The split is not the obvious one: the balance sheet totals go with the income statement clear,
  // and clearBalanceSheet leaves them standing.
  const Cleared groups[] = {
      {balanceSheetInputs(), true, false},
      {balanceSheetTotals(), false, true},
      {incomeStatementInputs(), false, true},
      {incomeStatementLines(), false, true},
  };
  for (const bool balanceSheet : {true, false}) {
    StatementState s = workedStatements();
    s.PS = 1;  // every item nonzero before the clear
    // These items would otherwise be 0 and look cleared. The totals and lines are then recomputed
    // to match.
    s.MSEC = s.OCA = s.OTHA = s.ACCRU = s.OCL = s.PFDIV = 1;
    computeTotals(s);
    computeIncomeLines(s);
    // Set beforehand so that a false value afterwards must come from the clear routine.
    s.returningFlag = true;
    balanceSheet ? clearBalanceSheet(s) : clearIncomeStatement(s);
    EXPECT_FALSE(s.returningFlag);
    for (const Cleared& group : groups) {
      for (const StatementItem& item : group.items) {
        SCOPED_TRACE(item.field);
        const bool cleared = balanceSheet ? group.byBalanceSheet : group.byIncomeStatement;
        // Works both ways: an item of the cleared groups must be 0, and an item of the other
        // groups must still be nonzero.
        EXPECT_EQ(s.*item.member == 0, cleared);
      }
    }
  }
}

}  // namespace
}  // namespace koba
