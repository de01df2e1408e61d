#pragma once
// The printed financial analysis: a header, then the common-size balance
// sheet, the common-size income statement and the ratios, as chosen.

#include "analysis/statements/financial_statements.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

// The items of the print pop-up RATIOPRT.AID.
enum class StatementReportChoice { BalanceSheet = 1, IncomeStatement = 2, Ratios = 3, All = 4 };

// The header and the chosen sections (all three, in statement order, for
// All). s: printable (statementsPrintable), totals and lines computed.
Report statementReport(const StatementState& s, StatementReportChoice choice);

}  // namespace koba
