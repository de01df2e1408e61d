// The weight test, the two-asset standard deviation with its near-zero and
// negative variances, the report, and what clearPortfolio leaves.

#include "analysis/portfolio/portfolio_deviation.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/error_command_length.hpp"
#include "tests/support/report_text.hpp"

namespace koba {
namespace {

using testing::printedLines;

// Checks the weight test, the deviation formula, the report and the clearing routine of the
// portfolio form. The weight test and the formula are independent: portfolioDeviation computes
// even with weights that don't total 100, so a caller that wants the rule must ask
// weightsTotalHundred itself. The report prints a deviation already stored in PortfolioState,
// rounded to four decimals.
TEST(PortfolioDeviation, WeightsMustTotalHundredWithinATenThousandth) {
  // With A at 60, 40.00005 misses the total by 0.00005 and passes, while 40.0002 misses it by
  // 0.0002 and fails; the same holds below 100.
  const std::pair<double, bool> weightBWithA60[] = {
      {40, true}, {40.00005, true}, {39.99995, true}, {40.0002, false}, {39.9998, false}, {0, false},
  };
  for (const auto& [weightB, passes] : weightBWithA60) {
    SCOPED_TRACE(weightB);
    EXPECT_EQ(weightsTotalHundred({.WEIGHTA = 60, .WEIGHTB = weightB}), passes);
  }
}

struct DeviationCase {
  const char* source;
  PortfolioState inputs;
  double deviation;
  // Empty when the case has a deviation, otherwise the reason expected in the refusal.
  std::string_view undefinedBecause;
};

TEST(PortfolioDeviation, DeviationFromWeightsDeviationsAndCorrelation) {
  const DeviationCase cases[] = {
      // 0.36 x 400 + 0.16 x 900 + 2 x 0.6 x 0.4 x 0.5 x 20 x 30 = 144 + 144 + 144 = 432.
      {"worked example, correlation 0.5",
       {.WEIGHTA = 60, .WEIGHTB = 40, .STDDEVA = 20, .STDDEVB = 30, .CORCOEF = 0.5},
       20.784609690826528,
       ""},
      {"perfect negative correlation: variance 0",
       {.WEIGHTA = 60, .WEIGHTB = 40, .STDDEVA = 20, .STDDEVB = 30, .CORCOEF = -1},
       0,
       ""},
      {"a variance of 0.000009 is within 0.00001 of 0", {.WEIGHTA = 100, .STDDEVA = 0.003}, 0, ""},
      {"a variance of 0.000016 has its root", {.WEIGHTA = 100, .STDDEVA = 0.004}, 0.004, ""},
      {"weights that fail the test still compute", {.WEIGHTA = 50, .WEIGHTB = 0, .STDDEVA = 10}, 5, ""},
      // 144 + 144 - 1.5 x 288 = -144.
      {"correlation -1.5: a negative variance",
       {.WEIGHTA = 60, .WEIGHTB = 40, .STDDEVA = 20, .STDDEVB = 30, .CORCOEF = -1.5},
       0,
       kCorrelationOutOfRange},
      {"deviations too large for a double", {.WEIGHTA = 100, .STDDEVA = 1e200}, 0, kDeviationTooLarge},
  };
  // A variance just around 0 counts as 0, so a small rounding error can't end as the root of a
  // negative number. Only a clearly negative one, such as -144, is refused. The 1e200 case
  // overflows when the deviation is squared.
  for (const DeviationCase& c : cases) {
    SCOPED_TRACE(c.source);
    const DeviationResult result = portfolioDeviation(c.inputs);
    EXPECT_EQ(result.refusal, c.undefinedBecause.empty() ? Refusal{} : undefinedResult(c.undefinedBecause));
    // A refused case must also return 0 as its deviation.
    EXPECT_NEAR(result.deviation, c.deviation, 1e-12);
  }
  EXPECT_TRUE(fitsAnErrorCommand(kCorrelationOutOfRange));
  EXPECT_TRUE(fitsAnErrorCommand(kDeviationTooLarge));
}

TEST(PortfolioDeviation, ReportPrintsTheEntriesAndTheRoundedDeviation) {
  const PortfolioState s{.WEIGHTA = 60,
                         .WEIGHTB = 40,
                         .STDDEVA = 20,
                         .STDDEVB = 30,
                         .CORCOEF = 0.5,
                         .portfolioDeviation = 20.784609690826528};
  const std::vector<std::string> lines = printedLines(deviationReport(s));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "***                       PORTFOLIO STANDARD DEVIATION                   ***");
  EXPECT_EQ(lines[3], "GIVEN:    Weight of Stock A in Portfolio % =         60.0000");
  EXPECT_EQ(lines[7], " Correlation Coef. of Stock A with Stock B =          0.5000");
  EXPECT_EQ(lines[10], "THEN:         Portfolio Standard Deviation =         20.7846");
  EXPECT_EQ(lines[12].size(), 77u);
}

TEST(PortfolioState, ClearingLeavesTheResultsAlone) {
  // Each member gets its own nonzero value, so a result that was cleared or mixed up can't look
  // right.
  PortfolioState s{.WEIGHTA = 1,
                   .WEIGHTB = 2,
                   .STDDEVA = 3,
                   .STDDEVB = 4,
                   .CORCOEF = 5,
                   .portfolioDeviation = 6,
                   .PORTRET = 7,
                   .RISKFREE = 8,
                   .STDDEV = 9,
                   .BETA = 10,
                   .JENSEN = 11,
                   .SHARPE = 12,
                   .TREYNOR = 13};
  clearPortfolio(s);
  // Members not named here are zero, which makes this the list of what must survive: the computed
  // results, but none of the entries.
  const PortfolioState expected{.portfolioDeviation = 6, .JENSEN = 11, .SHARPE = 12, .TREYNOR = 13};
  // Compares the raw bytes, so a member added to the struct is covered without a new line here. It
  // relies on the struct having no padding, and -0.0 would differ from 0.0.
  EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0);
}

}  // namespace
}  // namespace koba
