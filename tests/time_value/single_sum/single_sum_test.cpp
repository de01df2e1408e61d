// TVFV and TVPV: the single-sum figures, the undefined entries and the report.

#include <gtest/gtest.h>

#include "tests/support/report_text.hpp"
#include "time_value/single_sum/single_sum.hpp"

namespace koba {
namespace {

// Takes both sums because the report prints the given one and the result. The calculation cases
// pass 0 for the sum to be found, so a figure merely read back from the state would not match.
TimeValueState sums(double nom, double m, double yrs, double pv, double fv) {
  TimeValueState s;
  s.nominalRatePercent = nom;
  s.periodsPerYear = m;
  s.years = yrs;
  s.presentValue = pv;
  s.futureValue = fv;
  return s;
}

TEST(SingleSum, GrowsAndDiscountsOverFractionalPeriods) {
  const struct {
    const char* what;
    SingleSum which;
    TimeValueState state;
    double expected;  // python3: 1000 * 1.1 ** 2 and the like
  } cases[] = {
      {"10% a year for 2 years", SingleSum::FutureValue, sums(10, 1, 2, 1000, 0), 1210},
      {"M 4, YRS 2.5: 10 quarters at 2%", SingleSum::FutureValue, sums(8, 4, 2.5, 1000, 0),
       1218.9944199947574},
      {"M 1, YRS 2.5: the exponent is 2.5", SingleSum::FutureValue, sums(10, 1, 2.5, 1000, 0),
       1269.0587062858835},
      {"NOM 0: FV is PV", SingleSum::FutureValue, sums(0, 12, 3, 750, 0), 750},
      {"PV of 1210 in 2 years at 10%", SingleSum::PresentValue, sums(10, 1, 2, 0, 1210), 1000},
      {"NOM 0: PV is FV", SingleSum::PresentValue, sums(0, 12, 3, 0, 750), 750},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TimeValueFigure figure = singleSum(c.which, c.state);
    // Comparing with an empty Refusal covers the whole value, where a test for falsehood would
    // only show that it does not count as refused.
    EXPECT_EQ(figure.refusal, Refusal{});
    EXPECT_NEAR(figure.value, c.expected, 1e-9);
    // N keeps its fraction: M 1 and YRS 2.5 must give 2.5 periods, not 2.
    EXPECT_DOUBLE_EQ(figure.rates.periods, c.state.periodsPerYear * c.state.years);
  }
}

// NOM 35 tells the two scalings apart: python3 gives 35 * 0.01 = 0.35000000000000003, 35 / 100 = 0.35.
TEST(SingleSum, ScalesNomByTimesHundredth) {
  // Both directions have to match to the last bit. A tolerance would also accept 0.35, the result
  // of the other scaling.
  for (SingleSum which : {SingleSum::FutureValue, SingleSum::PresentValue}) {
    EXPECT_EQ(singleSum(which, sums(35, 4, 2, 1000, 1000)).rates.annualRate, 0.35000000000000003);
  }
}

TEST(SingleSum, UndefinedEntriesNameWhatToCheck) {
  // M divides the yearly rate, so at 0 there is no rate per period to work with.
  EXPECT_EQ(singleSum(SingleSum::FutureValue, sums(10, 0, 2, 1000, 0)).refusal,
            undefinedResult("PERIODS PER YEAR CANNOT BE 0"));
  // -100% a period discounts by 0^N.
  EXPECT_EQ(singleSum(SingleSum::PresentValue, sums(-100, 1, 2, 0, 1000)).refusal,
            undefinedResult("THE RESULT IS TOO LARGE OR HAS NO VALUE"));
  // The factor is 2^5000, while a double ends just below 2^1024, so the growth overflows to
  // infinity and must be refused rather than shown.
  EXPECT_EQ(singleSum(SingleSum::FutureValue, sums(100, 1, 5000, 1000, 0)).refusal,
            undefinedResult("THE RESULT IS TOO LARGE OR HAS NO VALUE"));
}

TEST(SingleSum, ReportRoundsTheResultToCents) {
  // The report takes its result from the state and calculates nothing, so both sums are set
  // beforehand. The stray last digits of 1210.0000000000002 stand for ordinary floating-point
  // error and must not reach the print.
  TimeValueState s = sums(10, 1, 2, 1000, 1210.0000000000002);
  const std::vector<std::string> expected = {
      "***                          BASIC FUTURE VALUE                            ***",
      "",
      "GIVEN:                   PV =      1000.00",
      "             Nominal Rate % =        10.000",
      "           Periods Per Year =         1",
      "                      Years =         2.000",
      "",
      "THEN:                    FV =      1210.00",
      "",
      "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - ",
      "",
  };
  // The full listing is compared, so the empty lines and the trailing blank of the dashed line
  // count too.
  EXPECT_EQ(testing::printedLines(singleSumReport(SingleSum::FutureValue, s)), expected);
  // The same state serves the other direction: FV moves to the GIVEN line and PV to the THEN line,
  // while the rate lines between them do not depend on the direction.
  const std::vector<std::string> present = testing::printedLines(singleSumReport(SingleSum::PresentValue, s));
  EXPECT_EQ(present[0], "***                          BASIC PRESENT VALUE                           ***");
  EXPECT_EQ(present[2], "GIVEN:                   FV =      1210.00");
  EXPECT_EQ(present[7], "THEN:                    PV =      1000.00");
}

}  // namespace
}  // namespace koba
