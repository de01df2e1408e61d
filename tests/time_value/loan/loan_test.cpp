// TVAMOR: the loan payment, its schedule row by row and the printed pages.

#include <gtest/gtest.h>

#include <algorithm>

#include "kernel/numeric/rounding.hpp"
#include "tests/support/error_command_length.hpp"
#include "tests/support/report_text.hpp"
#include "tests/time_value/loan/computed_loan.hpp"
#include "time_value/loan/loan_payment.hpp"
#include "time_value/loan/payment_schedule.hpp"

namespace koba {
namespace {

// Checks the loan calculator from the payment through the row-by-row schedule to the printed
// pages. loan() computes a payment and stores it with its rates in the state; scheduleStart() then
// opens a position that nextPayment() moves on by one payment, returning that payment's row. Rows
// can be reached only in order, so tests that need a later row step through the earlier ones. The
// printing tests compare paymentSchedule() by line index and line count, which rest on a page of
// 10 heading lines and up to 48 rows.
struct RowCase {
  const char* what;
  TimeValueState state;
  int row;                                       // 1-based
  // Payment, interest and principal are compared after rounding, each by itself, so the cents need
  // not add up: 26.79 + 223.28 is 250.07, yet the payment shown is 250.08.
  double payment, interest, principal, balance;  // in cents
};

TEST(LoanSchedule, RowsOfTheWorkedCases) {
  // python3: the same recurrence, B = B - (payment - B * i), printed to cents.
  const TimeValueState monthly = loan(12, 12, 1, 10000);
  // The third payment is the remaining balance with one year's interest, 223.28 x 1.12 = 250.08,
  // instead of the level 486.38.
  const TimeValueState fractional = loan(12, 1, 2.5, 1000);
  const TimeValueState free = loan(0, 12, 1, 1200);
  const RowCase cases[] = {
      {"first of 12 monthly payments", monthly, 1, 888.49, 100.00, 788.49, 9211.51},
      {"the 12th clears the loan", monthly, 12, 888.49, 8.80, 879.69, 0},
      {"N = 2.5: a third, shorter payment", fractional, 3, 250.08, 26.79, 223.28, 0},
      {"N = 2.5: the second is level", fractional, 2, 486.38, 76.03, 410.34, 223.28},
      {"no interest: 100 a month off the balance", free, 5, 100, 0, 100, 700},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    SchedulePosition position = scheduleStart(c.state);
    ScheduleRow row;
    // Each call continues from the balance the last one left, so the loop replays the schedule
    // from payment 1 and keeps the last row.
    for (int k = 0; k < c.row; ++k) row = nextPayment(position, c.state);
    EXPECT_EQ(row.paymentNumber, c.row);
    EXPECT_DOUBLE_EQ(round2(row.payment), c.payment);
    EXPECT_DOUBLE_EQ(round2(row.interest), c.interest);
    EXPECT_DOUBLE_EQ(round2(row.principal), c.principal);
    // Compared unrounded within half a cent, so a tiny floating-point remainder in the row that
    // clears the loan still passes.
    EXPECT_NEAR(row.balance, c.balance, 0.005);
  }
  EXPECT_DOUBLE_EQ(round2(monthly.payment), 888.49);
  EXPECT_DOUBLE_EQ(round2(fractional.payment), 486.38);
  EXPECT_DOUBLE_EQ(free.payment, 100);
}

TEST(LoanSchedule, AFractionalNEndsOnePaymentLater) {
  const TimeValueState s = loan(12, 1, 2.5, 1000);
  SchedulePosition position = scheduleStart(s);
  int rows = 0;
  // nextPayment() must run on every pass: it moves the position that paymentsRemain() looks at.
  while (paymentsRemain(position, s)) {
    nextPayment(position, s);
    ++rows;
  }
  EXPECT_EQ(rows, 3);
  // The shorter last payment appears only in its row; the state must keep the level one.
  EXPECT_DOUBLE_EQ(s.payment, loan(12, 1, 2.5, 1000).payment);  // the level payment stays
}

// NOM 35 tells the two scalings apart: python3 gives 35 * 0.01 = 0.35000000000000003, 35 / 100 = 0.35.
TEST(LoanPayment, ScalesNomByTimesHundredth) {
  EXPECT_EQ(loan(35, 4, 2, 1000).annualRate, 0.35000000000000003);
}

TEST(LoanPayment, UndefinedEntriesNameWhatToCheck) {
  // Built by hand because loan() expects a payment without refusal. The entries are then corrected
  // one at a time, so each check is reached in turn.
  TimeValueState s;
  s.nominalRatePercent = 12;
  s.presentValue = 1000;
  s.years = 1;
  EXPECT_EQ(loanPayment(s).refusal, undefinedResult("PERIODS PER YEAR CANNOT BE 0"));
  s.periodsPerYear = 12;
  s.years = 0;
  EXPECT_EQ(loanPayment(s).refusal, undefinedResult("YEARS CANNOT BE 0"));
  // Without interest the payment is PV / N, which has no value at N = 0 either, so the refusal
  // stays the same.
  s.nominalRatePercent = 0;
  EXPECT_EQ(loanPayment(s).refusal, undefinedResult("YEARS CANNOT BE 0"));
  EXPECT_TRUE(fitsAnErrorCommand(kScheduleTooLong));
  EXPECT_TRUE(fitsAnErrorCommand(kNoFiniteResult));
}

TEST(LoanSchedule, PrintedPagesHold48RowsAndBringTheBalanceForward) {
  const struct {
    double months;
    std::size_t lines;  // form feed, pages of 10 + rows (+ 8 empty lines), form feed
    int pages;
  } cases[] = {
      {12, 1 + 10 + 12 + 1, 1},
      {48, 1 + 10 + 48 + 1, 1},
      {49, 1 + (10 + 48 + 8) + (10 + 1) + 1, 2},
      {0.5 - 1, 1, 0},  // a negative N: no payments, the form feed alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.months);
    TimeValueState s = loan(12, 12, 1, 10000);
    // N is replaced after the payment was computed for 12 months. The amounts no longer fit the
    // loan, but only lines and pages are counted here.
    s.periods = c.months;
    const std::vector<std::string> lines = testing::printedLines(paymentSchedule(s));
    EXPECT_EQ(lines.size(), c.lines);
    // With a negative N the first and last line are the same single form feed.
    EXPECT_EQ(lines.front(), "\f");
    EXPECT_EQ(lines.back(), "\f");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("PAGE") != std::string::npos; }),
              c.pages);
  }
}

TEST(LoanSchedule, SecondPageStartsWithTheBalanceAfterPayment48) {
  const TimeValueState s = loan(12, 1, 49, 10000);  // N = 49 yearly payments
  const std::vector<std::string> lines = testing::printedLines(paymentSchedule(s));
  ASSERT_EQ(lines.size(), 79u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "                                                             PAGE   1");
  EXPECT_EQ(lines[10], std::string(60, ' ') + "10,000.00");
  SchedulePosition position = scheduleStart(s);
  ScheduleRow row;
  for (int k = 0; k < 48; ++k) row = nextPayment(position, s);
  EXPECT_EQ(lines[58], fillMask("### ###,###,###.##  ###,###,###.##  ###,###,###.## ###,###,###,###.##",
                                {48, row.payment, row.interest, row.principal, row.balance}));
  for (int k = 59; k < 67; ++k) EXPECT_EQ(lines[k], "") << k;
  EXPECT_EQ(lines[68], "                                                             PAGE   2");
  EXPECT_EQ(lines[76],
            fillMask("                                                   ###,###,###,###.##", {row.balance}));
  EXPECT_EQ(lines[77].substr(0, 4), " 49 ");
  EXPECT_EQ(lines[78], "\f");
}

TEST(LoanSchedule, AWeeklyThirtyYearLoanPrintsAllItsPayments) {
  // 1560 payments: 32 full pages and 24 rows on page 33. A payment number past
  // 999 overflows its three places and prints whole after a "%".
  const TimeValueState weekly = loan(6.5, 52, 30, 200000);
  ASSERT_FALSE(scheduleTooLongToPrint(weekly));
  const std::vector<std::string> lines = testing::printedLines(paymentSchedule(weekly));
  EXPECT_EQ(lines.size(), 1 + 32 * (10 + 48 + 8) + (10 + 24) + 1u);
  // Page 33 has 10 + 24 lines and the closing form feed follows, so 34 from the end is the second
  // line of its heading, where the page number stands.
  EXPECT_EQ(lines[lines.size() - 34],
            "                                                             PAGE  33");
  // rfind() with position 0 matches only at the start of a line, so an amount containing these
  // digits is not taken for the row.
  const auto row1000 = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("%1000 ", 0) == 0; });
  ASSERT_NE(row1000, lines.end());
  // python3, the same recurrence: payment 291.53, of which 146.88 interest.
  EXPECT_EQ(*row1000, "%1000         291.53          146.88          144.65         117,356.67");
  EXPECT_EQ(lines[lines.size() - 2],
            "%1560         291.53            0.36          291.16               0.00");

  // Beyond 99999 payments the schedule is refused rather than built.
  TimeValueState endless = weekly;
  // One past the largest count accepted; only the check is called, so no schedule of this length
  // is built.
  endless.periods = 100000;
  EXPECT_TRUE(scheduleTooLongToPrint(endless));
}

TEST(LoanPayment, ReportRoundsThePaymentToCents) {
  const std::vector<std::string> lines = testing::printedLines(loanPaymentReport(loan(12, 12, 1, 10000)));
  const std::vector<std::string> expected = {
      "***                     PAYMENT FROM A PRESENT VALUE                       ***",
      "",
      "GIVEN:                             PV =     10000.00",
      "                       Nominal Rate % =        12.000",
      "                     Periods Per Year =        12",
      "                                Years =         1.000",
      "",
      "THEN:                              PMT =       888.49",
      "",
      "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - ",
      "",
  };
  // The state holds the payment as computed, about 888.488; the cents appear only in the printed
  // line.
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace koba
