// The Jensen, Sharpe and Treynor indexes as fractions, the zero risk that has
// no indexes, and the report with a negative index.

#include "analysis/portfolio/portfolio_performance.hpp"

#include <gtest/gtest.h>

#include "tests/support/error_command_length.hpp"
#include "tests/support/report_text.hpp"

namespace koba {
namespace {

using testing::printedLines;

// Checks the three performance indexes, the refusals that replace them, and the report.
// performanceIndexes takes the entries from PortfolioState but the market rate as a separate
// argument, and the report is given that rate in the same way. The indexes it prints are the ones
// stored in the record.
struct IndexCase {
  const char* source;
  PortfolioState inputs;
  double marketRatePercent;
  Refusal outcome;
  double jensen, sharpe, treynor;
};

TEST(PortfolioPerformance, IndexesAsFractions) {
  // The returns and rates are percentages and are divided by 100, while STDDEV and BETA go in
  // unchanged. Entering 20 instead of 0.2 therefore gives a Sharpe index of 0.10 / 20 = 0.005.
  const IndexCase cases[] = {
      // 0.15 - 1.2 x (0.12 - 0.05) - 0.05; 0.10 / 0.2; 0.10 / 1.2.
      {"worked example",
       {.PORTRET = 15, .RISKFREE = 5, .STDDEV = 0.2, .BETA = 1.2},
       12,
       Refusal{},
       0.016,
       0.5,
       0.1 / 1.2},
      {"STDDEV is used as entered",
       {.PORTRET = 15, .RISKFREE = 5, .STDDEV = 20, .BETA = 1.2},
       12,
       Refusal{},
       0.016,
       0.005,
       0.1 / 1.2},
      // 0.08 - 0.084 - 0.05.
      {"a portfolio below the market line",
       {.PORTRET = 8, .RISKFREE = 5, .STDDEV = 0.2, .BETA = 1.2},
       12,
       Refusal{},
       -0.054,
       0.15,
       0.025},
      {"no standard deviation",
       {.PORTRET = 15, .RISKFREE = 5, .STDDEV = 0, .BETA = 1.2},
       12,
       failedCheck(kNoMeaningfulIndexes),
       0,
       0,
       0},
      {"no beta",
       {.PORTRET = 15, .RISKFREE = 5, .STDDEV = 0.2, .BETA = 0},
       12,
       failedCheck(kNoMeaningfulIndexes),
       0,
       0,
       0},
      {"a deviation too small for a finite Sharpe index",
       {.PORTRET = 1e300, .STDDEV = 1e-300, .BETA = 1},
       0,
       undefinedResult(kIndexesTooLarge),
       0,
       0,
       0},
  };
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.source);
    const PerformanceIndexes indexes = performanceIndexes(c.inputs, c.marketRatePercent);
    // The two refusals differ in kind: a zero STDDEV or BETA is a failed check, while an index too
    // large for a double, here 1e298 / 1e-300, is an undefined result.
    EXPECT_EQ(indexes.refusal, c.outcome);
    // When the indexes are refused, all three must be 0, even those that could have been computed.
    EXPECT_NEAR(indexes.jensen, c.jensen, 1e-12);
    EXPECT_NEAR(indexes.sharpe, c.sharpe, 1e-12);
    EXPECT_NEAR(indexes.treynor, c.treynor, 1e-12);
  }
  EXPECT_TRUE(fitsAnErrorCommand(kIndexesTooLarge));
}

TEST(PortfolioPerformance, ReportPrintsTheMarketRateAndRoundedIndexes) {
  // TREYNOR is deliberately not what these entries give, which would be 0.03 / 1.2 = 0.025. The
  // 0.0833 expected below shows that the report prints the stored index and doesn't work it out
  // again.
  const PortfolioState s{.PORTRET = 8,
                         .RISKFREE = 5,
                         .STDDEV = 0.2,
                         .BETA = 1.2,
                         .JENSEN = -0.05399999999999999,
                         .SHARPE = 0.15,
                         .TREYNOR = 0.1 / 1.2};
  const std::vector<std::string> lines = printedLines(performanceReport(s, 12));
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "***                     PORTFOLIO PERFORMANCE MEASURES                   ***");
  EXPECT_EQ(lines[7], "                   Market Rate of Return % =         12.0000");
  EXPECT_EQ(lines[10], "THEN:                     The Jensen Index =         -0.0540");
  EXPECT_EQ(lines[12], "                         The Treynor Index =          0.0833");
  EXPECT_EQ(lines[14].size(), 77u);
}

}  // namespace
}  // namespace koba
