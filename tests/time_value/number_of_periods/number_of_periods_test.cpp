// TVPMT1 to TVPMT3: the number of periods, the checks in their order, the
// undefined entries and the report.

#include <gtest/gtest.h>

#include "tests/support/error_command_length.hpp"
#include "tests/support/report_text.hpp"
#include "time_value/number_of_periods/number_of_periods.hpp"

namespace koba {
namespace {

// Checks numberOfPeriods() for its three starting points: PV with FV, a loan payment, and a
// savings payment. values() builds the state, and a case sets to 0 the amounts its kind does not
// use. A result carries either the periods with the rates, or a refusal that is a failed check or
// an undefined result. The order in which these are tested matters, so many cases break two rules
// at once and expect the message of the first. The report test sets the periods in the state
// itself, since the report prints them from there.
TimeValueState values(double nom, double m, double pv, double fv, double pmt) {
  TimeValueState s;
  s.nominalRatePercent = nom;
  s.periodsPerYear = m;
  s.presentValue = pv;
  s.futureValue = fv;
  s.payment = pmt;
  s.years = 3;  // never used: YRS only shows N / M
  return s;
}

TEST(NumberOfPeriods, GivesTheFiguresOfTheWorkedCases) {
  // python3 with i = 0.01: log(2) / log(1.01) = 69.66071689357483 and the like.
  const struct {
    // The payments are rounded to cents, so N misses 12 slightly: for the loan, 1 - 10000 x 0.01 /
    // 888.49 = 0.887449, and -ln(0.887449) / ln(1.01) = 11.99997.
    const char* what;
    PeriodsFrom from;
    TimeValueState state;
    double periods;
  } cases[] = {
      {"PV 1000 doubles at 1% a month", PeriodsFrom::PresentAndFutureValue, values(12, 12, 1000, 2000, 0),
       69.66071689357483},
      {"FV equal to PV: no periods", PeriodsFrom::PresentAndFutureValue, values(12, 12, 1000, 1000, 0), 0},
      {"888.49 a month repays 10000", PeriodsFrom::LoanPayment, values(12, 12, 10000, 0, 888.49),
       11.999969684910614},
      {"100 a month grows to 1268.25", PeriodsFrom::SavingsPayment, values(12, 12, 0, 1268.25, 100),
       11.999997312592507},
      // A debt is the same sum with both signs turned: the same N.
      {"a debt of 1000 doubles", PeriodsFrom::PresentAndFutureValue, values(12, 12, -1000, -2000, 0),
       69.66071689357483},
      {"-888.49 a month repays -10000", PeriodsFrom::LoanPayment, values(12, 12, -10000, 0, -888.49),
       11.999969684910614},
      {"-100 a month grows to -1268.25", PeriodsFrom::SavingsPayment, values(12, 12, 0, -1268.25, -100),
       11.999997312592507},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PeriodsResult result = numberOfPeriods(c.from, c.state);
    ASSERT_FALSE(result.refusal) << result.refusal.message;
    EXPECT_NEAR(result.periods, c.periods, 1e-9);
    // M is 12 in every case of this table, so the years shown must be N / 12, not the 3 years that
    // values() puts in the state.
    EXPECT_NEAR(result.yearsShown, c.periods / 12, 1e-9);
    EXPECT_DOUBLE_EQ(result.rates.periodRate, 0.01);
  }
}

// At -1% a period the interest on 10000 is -100, so a payment of 50 is above it and the loan falls
// faster than by payments alone: about 109 periods instead of 10000 / 50 = 200.
TEST(NumberOfPeriods, ANegativeRateLowersTheLoanAndRefusesNoPayment) {
  // python3: x = 1 / ((1 / -0.01 - 10000 / 50) * -0.01) = 1/3; log(1/3) / log(0.99) = 109.31100260548634
  const PeriodsResult result = numberOfPeriods(PeriodsFrom::LoanPayment, values(-12, 12, 10000, 0, 50));
  ASSERT_FALSE(result.refusal) << result.refusal.message;
  EXPECT_NEAR(result.periods, 109.31100260548634, 1e-9);
}

// NOM 35 tells the two scalings apart: python3 gives 35 * 0.01 = 0.35000000000000003, 35 / 100 = 0.35.
TEST(NumberOfPeriods, ScalesNomByOverHundred) {
  for (PeriodsFrom from :
       {PeriodsFrom::PresentAndFutureValue, PeriodsFrom::LoanPayment, PeriodsFrom::SavingsPayment}) {
    // One set of amounts passes the checks of all three kinds: FV 2000 is above PV 1000, the
    // payment 500 is above the interest of 1000 x 0.0875 = 87.5, and it is below FV.
    const PeriodsResult result = numberOfPeriods(from, values(35, 4, 1000, 2000, 500));
    ASSERT_FALSE(result.refusal) << result.refusal.message;
    // Compared exactly, because the annuity and loan calculators multiply by 0.01 and get a
    // neighbouring double; this one must give the quotient.
    EXPECT_EQ(result.rates.annualRate, 0.35);
  }
}

// For a loan of 10000 at 1% the interest is 100, which separates the payments 50 (not sufficient),
// 100 (equals interest) and 200 (enough). At NOM = 0 the interest is 0, so a payment of 0 meets
// the equality check before the zero rate is refused, while 50 passes it and is refused for the
// rate.
TEST(NumberOfPeriods, ChecksAndUndefinedEntriesInTheirOrder) {
  const struct {
    PeriodsFrom from;
    // For savings the logarithm is taken of 1 + FV x i / PMT. FV 1268.25 with PMT -100 gives 0.873
    // and so a negative N; FV 5000 with PMT -10 gives -4, which has no logarithm. Both end in the
    // same message.
    TimeValueState state;
    // Each case fills exactly one of these two texts and leaves the other empty; the filled one
    // decides which kind of refusal is expected. A new case must keep to this, as a filled refused
    // text hides the undefined one.
    const char* refused;
    const char* undefined;
  } cases[] = {
      {PeriodsFrom::PresentAndFutureValue, values(12, 12, 2000, 1000, 0),
       "THE FUTURE VALUE CANNOT BE LESS THAN THE PRESENT VALUE.", ""},
      {PeriodsFrom::LoanPayment, values(12, 12, 10000, 0, 50),
       "THE PAYMENT IS NOT SUFFICIENT TO PAY INTEREST.", ""},
      {PeriodsFrom::LoanPayment, values(12, 12, 10000, 0, 100),
       "THE PAYMENT EQUALS INTEREST ... LOAN WILL NEVER AMORTIZE.", ""},
      {PeriodsFrom::SavingsPayment, values(12, 12, 0, 1268.25, 1300),
       "THE PAYMENT CANNOT BE GREATER THAN THE FUTURE VALUE.", ""},
      // TVPMT1 and TVPMT3 check before deriving the rate, so their checks come
      // before M = 0 and NOM = 0; TVPMT2 needs the rate per period to check.
      {PeriodsFrom::PresentAndFutureValue, values(0, 0, 2000, 1000, 0),
       "THE FUTURE VALUE CANNOT BE LESS THAN THE PRESENT VALUE.", ""},
      {PeriodsFrom::SavingsPayment, values(12, 0, 0, 1268.25, 1300),
       "THE PAYMENT CANNOT BE GREATER THAN THE FUTURE VALUE.", ""},
      {PeriodsFrom::LoanPayment, values(12, 0, 10000, 0, 50), "", "PERIODS PER YEAR CANNOT BE 0"},
      {PeriodsFrom::LoanPayment, values(0, 12, 10000, 0, 0),
       "THE PAYMENT EQUALS INTEREST ... LOAN WILL NEVER AMORTIZE.", ""},
      {PeriodsFrom::LoanPayment, values(0, 12, 10000, 0, 50), "", "THE NOMINAL RATE CANNOT BE 0"},
      {PeriodsFrom::PresentAndFutureValue, values(0, 12, 1000, 2000, 0), "", "THE NOMINAL RATE CANNOT BE 0"},
      {PeriodsFrom::SavingsPayment, values(0, 0, 0, 1268.25, 100), "", "PERIODS PER YEAR CANNOT BE 0"},
      {PeriodsFrom::PresentAndFutureValue, values(12, 12, 0, 1000, 0), "", "THE PRESENT VALUE CANNOT BE 0"},
      {PeriodsFrom::PresentAndFutureValue, values(12, 12, -1000, 2000, 0), "",
       "FV AND PV MUST BOTH BE ABOVE 0 OR BOTH BELOW 0"},
      // Sizes are compared: a debt is refused as the sum owned is.
      {PeriodsFrom::PresentAndFutureValue, values(12, 12, -1000, 0, 0),
       "THE FUTURE VALUE CANNOT BE LESS THAN THE PRESENT VALUE.", ""},
      {PeriodsFrom::PresentAndFutureValue, values(12, 12, -2000, -1000, 0),
       "THE FUTURE VALUE CANNOT BE LESS THAN THE PRESENT VALUE.", ""},
      {PeriodsFrom::LoanPayment, values(12, 12, -10000, 0, -50),
       "THE PAYMENT IS NOT SUFFICIENT TO PAY INTEREST.", ""},
      {PeriodsFrom::LoanPayment, values(12, 12, -10000, 0, -100),
       "THE PAYMENT EQUALS INTEREST ... LOAN WILL NEVER AMORTIZE.", ""},
      {PeriodsFrom::SavingsPayment, values(12, 12, 0, -1268.25, -1300),
       "THE PAYMENT CANNOT BE GREATER THAN THE FUTURE VALUE.", ""},
      // Opposite signs would give a number of periods below 0.
      {PeriodsFrom::LoanPayment, values(12, 12, 10000, 0, -200), "",
       "PV AND PMT MUST BOTH BE ABOVE 0 OR BOTH BELOW 0"},
      {PeriodsFrom::SavingsPayment, values(12, 12, 0, 1268.25, -100), "",
       "THESE PAYMENTS NEVER REACH THIS FUTURE VALUE"},
      // -100% a period and below: ln(1 + i) of 0 or of a negative number.
      {PeriodsFrom::PresentAndFutureValue, values(-1200, 12, 1000, 2000, 0), "",
       "THE RATE PER PERIOD (NOM/M) MUST BE ABOVE -100%"},
      {PeriodsFrom::LoanPayment, values(-1200, 12, 10000, 0, 888.49), "",
       "THE RATE PER PERIOD (NOM/M) MUST BE ABOVE -100%"},
      {PeriodsFrom::SavingsPayment, values(-400, 4, 0, 1268.25, 100), "",
       "THE RATE PER PERIOD (NOM/M) MUST BE ABOVE -100%"},
      {PeriodsFrom::SavingsPayment, values(-1300, 12, 0, 1268.25, 100), "",
       "THE RATE PER PERIOD (NOM/M) MUST BE ABOVE -100%"},
      {PeriodsFrom::LoanPayment, values(12, 12, -10000, 0, 0), "", "THE PAYMENT CANNOT BE 0"},
      {PeriodsFrom::SavingsPayment, values(12, 12, 0, 1000, 0), "", "THE PAYMENT CANNOT BE 0"},
      {PeriodsFrom::SavingsPayment, values(12, 12, 0, 5000, -10), "",
       "THESE PAYMENTS NEVER REACH THIS FUTURE VALUE"},
  };
  for (const auto& c : cases) {
    // One of the two texts is empty, so joining them gives the message that names the case.
    SCOPED_TRACE(std::string(c.refused) + c.undefined);
    const PeriodsResult result = numberOfPeriods(c.from, c.state);
    // The kind of refusal is compared along with its text, so the right words under the wrong kind
    // still fail.
    EXPECT_EQ(result.refusal, *c.refused ? failedCheck(c.refused) : undefinedResult(c.undefined));
    if (*c.undefined) {
      EXPECT_TRUE(fitsAnErrorCommand(c.undefined));
    }
    // The check messages are measured with the command word in front, as they are sent; for an
    // undefined case the text is empty and this passes trivially.
    EXPECT_LE(std::string("ERROR,").size() + std::string(c.refused).size(), kMaxCommandTextLength);
    EXPECT_TRUE(result.refusal);
  }
}

TEST(NumberOfPeriods, ReportsPrintNAndNOverMUnrounded) {
  TimeValueState s = values(12, 12, 10000, 0, 888.49);
  // Set by hand, as the report does not solve for N. The years line must come out as 11.99997 /
  // 12, printed 1.000; the 3 years in the state would print 3.000.
  s.periods = 11.999969684910614;
  const std::vector<std::string> expected = {
      "***      NUMBER OF PERIODS, GIVEN PV, ORD. ANNUITY PMT & INTEREST RATE     ***",
      "",
      "GIVEN:                                PV =     10000.00",
      "                                     PMT =       888.49",
      "                        Nominal Rate (%) =        12.000",
      "                        Periods Per Year =        12",
      "",
      "THEN:                  Number of Periods =        12.000",
      "                         Number of Years =         1.000",
      "",
      "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - ",
      "",
  };
  EXPECT_EQ(testing::printedLines(numberOfPeriodsReport(PeriodsFrom::LoanPayment, s)), expected);
  // The same state does for the other two titles, although its FV of 0 is below PV and
  // numberOfPeriods() would refuse it: the report runs no checks. FV is the second given line here
  // and the first in the savings report.
  const std::vector<std::string> first =
      testing::printedLines(numberOfPeriodsReport(PeriodsFrom::PresentAndFutureValue, s));
  EXPECT_EQ(first[0], "***           NUMBER OF PERIODS, GIVEN PV, FV, AND AN INTEREST RATE        ***");
  EXPECT_EQ(first[3], "                                      FV =         0.00");
  const std::vector<std::string> third =
      testing::printedLines(numberOfPeriodsReport(PeriodsFrom::SavingsPayment, s));
  EXPECT_EQ(third[0], "***      NUMBER OF PERIODS, GIVEN FV, ORD. ANNUITY PMT & INTEREST RATE     ***");
  EXPECT_EQ(third[2], "GIVEN:                                FV =         0.00");
}

}  // namespace
}  // namespace koba
