#pragma once
// The five pages of the financial statement analysis (main menu item 8): the
// balance sheet and the income statement to enter, then the common-size
// balance sheet, the common-size income statement and the ratios to read.
// PGD on the last page goes round to the first; FK9 on any page opens the
// print choice RATIOPRT.AID.

#include "analysis/statements/financial_statements.hpp"

namespace koba {

class Session;

// Runs the pages from page 1 until ESC. Nothing is cleared at entry: the
// statements last for the whole run of KOBAMENU.
void runStatementAnalysis(Session& session, StatementState& statements);

}  // namespace koba
