// The security market line and the CAPM and beta reports, byte for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/capm/beta.hpp"
#include "analysis/capm/security_market_line.hpp"
#include "tests/support/printed_text.hpp"

namespace koba {
namespace {

using testing_support::printedText;

// Checks the required return formula on hand-worked figures, then the text of the two reports
// built on the shared record. The CAPM report is compared with a literal, while the beta report is
// derived from the regression report, so the two must stay alike except for the title and the
// slope line.
struct SmlCase {
  const char* source;
  double beta, riskFree, market, required;
};

TEST(SecurityMarketLine, RequiredReturnInPercent) {
  const SmlCase cases[] = {
      {"beta 1 earns the market's return", 1, 6, 12, 12},
      {"beta 0 earns the risk-free return", 0, 6, 12, 6},
      {"beta 1.5, 6 % and 12 %: 6 + 1.5 x 6", 1.5, 6, 12, 15},
      {"beta 1.2, 5 % and 10 %: 5 + 1.2 x 5", 1.2, 5, 10, 11},
      {"a negative beta and rates are taken as they are: -2 + (-0.5) x (4 - (-2))", -0.5, -2, 4, -5},
  };
  for (const SmlCase& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(requiredReturnPercent(c.beta, c.riskFree, c.market), c.required, 1e-12);
  }
  // The product is beyond a double's range, and the function hands back the non-finite result
  // instead of refusing.
  EXPECT_FALSE(std::isfinite(requiredReturnPercent(1e300, 0, 1e300)));
}

TEST(SecurityMarketLine, CapmReport) {
  AnalysisState capm;
  capm.BETA = 1.5;
  capm.RFRATE = 6;
  capm.MKTRATE = 12;
  capm.RRET = 15;
  EXPECT_EQ(printedText(capmReport(capm)),
            "***             CAPM: REQUIRED RATE OF RETURN CALCULATION (SML)            ***\r\n"
            "\r\n"
            "\r\n"
            "                                 Beta =    1.50\r\n"
            "                   Risk-Free Return % =    6.000\r\n"
            "                      Market Return % =   12.000\r\n"
            "\r\n"
            "                    Required Return % =   15.000\r\n"
            "\r\n" +
                std::string(76, '-') + "\r\n\r\n");

  // A beta with five digits before the point overflows its field.
  capm.BETA = 12345.678;
  // The 1.50 above sits in a field seven characters wide. 12345.68 needs eight, so it's printed in
  // full behind a % sign and pushes the line one character wider.
  const std::string printed = printedText(capmReport(capm));
  EXPECT_NE(printed.find("                                 Beta = %12345.68\r\n"), std::string::npos);
}

TEST(SecurityMarketLine, BetaReportIsTheRegressionReportWithItsOwnTitleAndSlopeLine) {
  AnalysisState capm;
  capm.N = 3;
  capm.X = {1, 2, 3};
  capm.Y = {2, 4, 6};
  // Has to run before either report, since it stores the slope they print. The points lie on y =
  // 2x, hence 2.000.
  ASSERT_EQ(calculateRegression(capm), Refusal{});

  std::string expected = printedText(regressionReport(capm));
  const std::string regressionTitle =
      "*****                     SIMPLE LINEAR REGRESSION                       *****";
  const std::string slopeLine = "                                      Slope =         2.000";
  // The replacement below overwrites from position 0, which is right only if the title opens the
  // report.
  ASSERT_EQ(expected.find(regressionTitle), 0u);
  expected.replace(0, regressionTitle.size(),
                   "***             BETA CALCULATION  (SIMPLE LINEAR REGRESSION)               *****");
  // If the slope line isn't found, replace throws std::out_of_range and the test fails here.
  expected.replace(expected.find(slopeLine), slopeLine.size(),
                   "                                       Beta =         2.000");
  EXPECT_EQ(printedText(betaReport(capm)), expected);
}

}  // namespace
}  // namespace koba
