// RETCALC's unequal-payment yield with the figures of its worked examples,
// and the payment listing of its report.

#include "programs/rate_of_return/unequal_yield.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/error_command_length.hpp"
#include "tests/support/printed_text.hpp"

namespace koba {
namespace {

// A row gives one payment stream and the yield it must show. A return of exactly 0 and one below 0
// both show 0 percent, so belowZero is what tells those two rows apart.
struct UnequalCase {
  const char* what;
  double presentValue;
  double periodsPerYear;
  double years;
  std::vector<double> payments;  // N = YRS x M of them
  double annualYieldPercent;
  bool belowZero;
};

// N is derived, not stored: 3 years at 4 periods a year give 12, so that row must list twelve
// payments. A new row has to keep its payment count equal to YRS x M.
UnequalYieldInputs inputsOf(const UnequalCase& c) {
  return {.presentValue = c.presentValue,
          .periodsPerYear = c.periodsPerYear,
          .years = c.years,
          .periods = c.years * c.periodsPerYear,
          .payments = c.payments};
}

// Expected RATE: the exact root by bisection (python3), truncated to the
// millionth, then round3((1 + r)^M x 100 - 100).
const UnequalCase kUnequalCases[] = {
    {"300, 400, 500 on 1000", 1000, 1, 3, {300, 400, 500}, 8.896, false},
    {"level payments: the annuity's 9.701", 1000, 1, 3, {400, 400, 400}, 9.701, false},
    {"twelve quarterly payments of 100", 1000, 4, 3, std::vector<double>(12, 100), 12.214, false},
    {"rising monthly payments",
     1000,
     12,
     1,
     {50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160},
     44.966,
     false},
    {"payments adding up to PV: a return of exactly 0", 1000, 1, 3, {300, 300, 400}, 0, false},
    {"payments adding up to less than PV", 1000, 1, 3, {300, 300, 300}, 0, true},
};

TEST(UnequalYield, ShowsTheFiguresOfTheWorkedExamples) {
  for (const UnequalCase& c : kUnequalCases) {
    SCOPED_TRACE(c.what);
    const ReturnResults results = unequalYield(inputsOf(c));
    // ASSERT leaves the whole test, so a refusal in one row also skips the rows after it.
    ASSERT_FALSE(results.refusal) << results.refusal.message;
    EXPECT_DOUBLE_EQ(results.annualReturnPercent, c.annualYieldPercent);
    EXPECT_EQ(results.limit == SearchLimit::BelowZero, c.belowZero);
  }
}

TEST(UnequalYield, TruncatesTheRatePerPeriodToTheMillionthBelowTheRoot) {
  for (const UnequalCase& c : kUnequalCases) {
    // Payments of 900 in total are worth less than the PV of 1000 at every rate from 0 up, so the
    // lower bound below could not hold for that row.
    if (c.belowZero) continue;
    SCOPED_TRACE(c.what);
    const UnequalYieldInputs inputs = inputsOf(c);
    const double r = unequalYield(inputs).periodRate;
    // With payments above 0 the present value falls as the rate rises, so these two checks place
    // the root at r or less than a millionth above it. For 300, 300, 400 the value at r = 0 is
    // 1000 itself, which is why equality must pass.
    EXPECT_GE(paymentsPresentValue(inputs, r), c.presentValue);
    EXPECT_LT(paymentsPresentValue(inputs, r + 0.000001), c.presentValue);
  }
}

TEST(UnequalYield, OnlyPaymentsOneToNTakePart) {
  // 99999 is large enough to spoil either sum below if it were counted.
  const std::vector<double> payments{300, 400, 500, 99999};
  // N = 2.5 counts periods 1 and 2; the fourth entry, beyond N, never counts.
  const UnequalYieldInputs inputs{
      .presentValue = 0, .periodsPerYear = 1, .years = 2.5, .periods = 2.5, .payments = payments};
  EXPECT_DOUBLE_EQ(paymentsPresentValue(inputs, 0), 700);
  // A rate of 1 halves a payment once per period: 300 / 2, 400 / 4 and 500 / 8.
  EXPECT_DOUBLE_EQ(paymentsPresentValue({.periods = 3, .payments = payments}, 1), 150 + 100 + 62.5);
}

// The base inputs have a yield, and most cases change a single field of a copy, so a refusal can
// be traced to that field.
TEST(UnequalYield, RefusesWhatHasNoYield) {
  std::vector<double> table(50, 100);
  const UnequalYieldInputs base{
      .presentValue = 1000, .periodsPerYear = 12, .years = 4, .periods = 48, .payments = table};
  EXPECT_FALSE(unequalYield(base).refusal) << "N = 48 is within the table";

  UnequalYieldInputs n54 = base;
  // M x YRS is still 48 here, so the refusal has to come from N as stored.
  n54.periods = 54;  // left by the annuity calculator: more than the table holds
  EXPECT_EQ(unequalYield(n54).refusal,
            failedCheck("THE VALUE OF N (i.e., PERIODS x YRS) CANNOT BE GREATER THAN 50."));
  // 50 itself is allowed. M and YRS are left out, so this rules out the table-size refusal without
  // demanding a yield.
  EXPECT_NE(unequalYield({.periods = 50, .payments = table}).refusal, unequalPeriodsRefusal(54));

  // 500 / (1 + r) = 100 gives r = 4, beyond the limit of 2.
  const std::vector<double> fiveHundred{500};
  const ReturnResults above = unequalYield(
      {.presentValue = 100, .periodsPerYear = 1, .years = 1, .periods = 1, .payments = fiveHundred});
  EXPECT_EQ(above.refusal, failedCheck("THE RETURN IS GREATER THAN 200% ... CHECK PV AND/OR PMTS."))
      << "400 % per period";

  UnequalYieldInputs noM = base;
  noM.periodsPerYear = 0;
  EXPECT_EQ(unequalYield(noM).refusal, undefinedResult("PERIODS PER YEAR CANNOT BE 0"));
  EXPECT_TRUE(fitsAnErrorCommand("PERIODS PER YEAR CANNOT BE 0"));

  UnequalYieldInputs noPayments = base;
  noPayments.periods = 0;  // as FK5 leaves it
  EXPECT_EQ(unequalYield(noPayments).refusal,
            undefinedResult("THE NUMBER OF PERIODS N (M x YRS) CANNOT BE 0"));

  UnequalYieldInputs negativeM = base;
  // With M = -12 a gain of 1 % a period would turn into 1.01^-12 = 0.887, a yearly loss.
  negativeM.periodsPerYear = -12;  // N = 48 as it stands, but M negative
  EXPECT_EQ(unequalYield(negativeM).refusal,
            undefinedResult("PERIODS PER YEAR AND YEARS CANNOT BE NEGATIVE"));
}

TEST(UnequalYieldReport, ListsFourPaymentsToALine) {
  // 6 payments: a full line and a line of two ended by the listing's line end;
  // 8 payments: two full lines and then an empty line.
  const struct {
    std::vector<double> payments;
    const char* listing;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6},
       "PMT  1:        1   PMT  2:        2   PMT  3:        3   PMT  4:        4   \r\n"
       "PMT  5:        5   PMT  6:        6   \r\n"
       "AND:"},
      {{1, 2, 3, 4, 5, 6, 7, 8},
       "PMT  1:        1   PMT  2:        2   PMT  3:        3   PMT  4:        4   \r\n"
       "PMT  5:        5   PMT  6:        6   PMT  7:        7   PMT  8:        8   \r\n"
       "\r\n"
       "AND:"},
  };
  for (const auto& c : cases) {
    // At one period a year, N and YRS both equal the number of payments.
    const double n = static_cast<double>(c.payments.size());
    const std::string text = testing_support::printedText(unequalYieldReport(
        {.presentValue = 1, .periodsPerYear = 1, .years = n, .periods = n, .payments = c.payments}, 0));
    const std::string stream = "GIVEN THE FOLLOWING PAYMENT STREAM:\r\n";
    const auto from = text.find(stream);
    // Without this stop, npos plus the heading's length would wrap round and the comparison would
    // start at an unrelated place.
    ASSERT_NE(from, std::string::npos);
    // Only as much text as the expected listing is compared. Its closing AND: pins the line ends
    // before it, so a missing or extra empty line fails.
    EXPECT_EQ(text.substr(from + stream.size(), std::string(c.listing).size()), c.listing);
  }
}

}  // namespace
}  // namespace koba
