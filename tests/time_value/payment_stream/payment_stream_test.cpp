// TVPVUE and TVFVUE: the value of a stream of unequal payments, the 50-payment
// limit, fractional N and the four-to-a-line listing of the report.

#include <gtest/gtest.h>

#include "tests/support/report_text.hpp"
#include "time_value/payment_stream/payment_stream.hpp"

namespace koba {
namespace {

// Payments fill the front of the state's array and the places after them keep their initial value,
// so a list may be shorter than N. std::copy checks no length: the list must fit the array.
TimeValueState stream(double nom, double m, double yrs, std::initializer_list<double> payments) {
  TimeValueState s;
  s.nominalRatePercent = nom;
  s.periodsPerYear = m;
  s.years = yrs;
  std::copy(payments.begin(), payments.end(), s.payments.begin());
  return s;
}

// Each period's growth factor is 1.1 here. The FV of 100, 200, 300 over three periods is 121 + 220
// + 300 = 641 with payments at the end. Payments at the beginning earn one period more, so that
// figure is 641 x 1.1 = 705.1.
TEST(PaymentStream, ValuesAtTheEndAndAtTheBeginning) {
  // python3: sum(p / 1.1**j) and sum(p * 1.1**(N - j)) for j = 1 .. whole part of N.
  const TimeValueState three = stream(10, 1, 3, {100, 200, 300, 999});
  // The 999 is a sentinel just past the whole part of N: were it counted, both figures would be
  // far off. N itself stays 2.5 in the exponents, giving 100 x 1.1^1.5 + 200 x 1.1^0.5 = 325.13.
  const TimeValueState fractional = stream(10, 1, 2.5, {100, 200, 999});
  const struct {
    const char* what;
    StreamValue which;
    TimeValueState state;
    double atEnd, atBeginning;
  } cases[] = {
      {"PV of 100, 200, 300", StreamValue::Present, three, 481.59278737791124, 529.7520661157024},
      {"FV of 100, 200, 300", StreamValue::Future, three, 641, 705.1},
      {"N 2.5: two payments carried 1.5 and 0.5 periods", StreamValue::Future, fractional, 325.130742932747,
       357.6438172260217},
      {"all payments 0", StreamValue::Present, stream(10, 1, 3, {}), 0, 0},
      {"N below 1: no payments", StreamValue::Future, stream(10, 2, 0.25, {500}), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const StreamResult result = streamValue(c.which, c.state);
    ASSERT_FALSE(result.refusal) << result.refusal.message;
    EXPECT_NEAR(result.paymentsAtEnd, c.atEnd, 1e-9);
    EXPECT_NEAR(result.paymentsAtBeginning, c.atBeginning, 1e-9);
  }
}

// NOM 35 tells the two scalings apart: python3 gives 35 * 0.01 = 0.35000000000000003, 35 / 100 = 0.35.
TEST(PaymentStream, ScalesNomByOverHundred) {
  // The comparison is exact because the two scalings of 35 differ only in the last bits, which a
  // tolerance would hide.
  for (StreamValue which : {StreamValue::Present, StreamValue::Future}) {
    EXPECT_EQ(streamValue(which, stream(35, 4, 2, {100})).rates.annualRate, 0.35);
  }
}

TEST(PaymentStream, RefusesMoreThan50PaymentsAndMZero) {
  EXPECT_FALSE(streamValue(StreamValue::Present, stream(12, 12, 4, {})).refusal);  // N = 48
  EXPECT_FALSE(streamValue(StreamValue::Present, stream(12, 10, 5, {})).refusal);  // N = 50
  // N is 12 x 5 = 60, above the limit that 12 x 4 = 48 and 10 x 5 = 50 keep to.
  EXPECT_EQ(streamValue(StreamValue::Future, stream(12, 12, 5, {})).refusal,
            failedCheck("THE VALUE OF  N  CANNOT BE GREATER THAN 50"));
  // With M at 0, N is 0 and within the limit, so this refusal has to come from a check of M
  // itself.
  EXPECT_EQ(streamValue(StreamValue::Future, stream(12, 0, 5, {})).refusal,
            undefinedResult("PERIODS PER YEAR CANNOT BE 0"));
  // The count drops the fraction of N, and a negative N counts as no payments rather than as a
  // negative number of them.
  EXPECT_EQ(paymentsInUse(2.5), 2);
  EXPECT_EQ(paymentsInUse(-3), 0);
}

TEST(PaymentStream, ReportListsFourPaymentsToALine) {
  // The 500.5 tells listing and calculation apart: the listing shows it as 501, while the PV of
  // 1065.57 comes from the unrounded payment. With 501 it would be 1065.88.
  const TimeValueState five = stream(10, 1, 5, {100, 200, 300, 400, 500.5});
  const std::vector<std::string> lines = testing::printedLines(
      streamValueReport(StreamValue::Present, five, streamValue(StreamValue::Present, five)));
  // An ASSERT, since the indexes below are valid only when the lines are there.
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "***                     PRESENT VALUE - UNEQUAL PAYMENT                    ***");
  EXPECT_EQ(lines[2], "GIVEN THE FOLLOWING PAYMENT STREAM:");
  EXPECT_EQ(lines[4], "PMT  1:      100   PMT  2:      200   PMT  3:      300   PMT  4:      400   ");
  EXPECT_EQ(lines[5], "PMT  5:      501   ");
  EXPECT_EQ(lines[6], "AND                     Nominal Rate (%) =        10.000");
  EXPECT_EQ(lines[11], "                       PV (PMTs AT End ) =      1065.57");

  // Four payments fill the line: an empty line follows before the rate.
  const TimeValueState four = stream(10, 1, 4, {100, 200, 300, 400});
  const std::vector<std::string> full = testing::printedLines(
      streamValueReport(StreamValue::Future, four, streamValue(StreamValue::Future, four)));
  // The rate stays at index 6 as with five payments, because the empty line takes the place of the
  // second payment line. The FV checked is 1105.10 at the end of the periods, times 1.1.
  EXPECT_EQ(full[0], "***                      FUTURE VALUE - UNEQUAL PAYMENT                    ***");
  EXPECT_EQ(full[5], "");
  EXPECT_EQ(full[6], "AND                     Nominal Rate (%) =        10.000");
  EXPECT_EQ(full[10], "                       FV (PMTs AT Beg.) =      1215.61");
}

}  // namespace
}  // namespace koba
