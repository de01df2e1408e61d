#pragma once
// The statements of the worked example the tests share: a balanced balance
// sheet of total assets 100 and sales of 200.

#include "analysis/statements/financial_statements.hpp"

namespace koba {

inline StatementState workedStatements() {
  StatementState s;
  s.CASH = 10;
  s.AREC = 20;
  s.INV = 30;
  s.GFA = 50;
  s.ACDEP = 10;
  s.AP = 10;
  s.NP = 10;
  s.LTD = 30;
  s.CS = 50;
  s.SALES = 200;
  s.CGS = 120;
  s.OPEXP = 40;
  s.INTEXP = 10;
  s.TAX = 12;
  computeTotals(s);
  computeIncomeLines(s);
  return s;
}

}  // namespace koba
