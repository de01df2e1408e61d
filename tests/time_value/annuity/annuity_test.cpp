// The six annuity calculators with the figures of their worked cases.

#include <gtest/gtest.h>

#include "kernel/numeric/rounding.hpp"
#include "tests/support/error_command_length.hpp"
#include "tests/support/report_text.hpp"
#include "time_value/annuity/annuity.hpp"

namespace koba {
namespace {

// Checks annuity() and annuityReport() for six kinds of annuity: the computed value, the exact
// annual rate, the refusal of entries with no result, and the printed lines. level() fills both
// the payment and the future value, so one state serves the kinds that start from either. The
// calculation tests take the answer from the returned figure. The report test puts the answer into
// the state first, because the report prints what the state holds.
TimeValueState level(double nom, double m, double yrs, double pmt, double fv) {
  TimeValueState s;
  s.nominalRatePercent = nom;
  s.periodsPerYear = m;
  s.years = yrs;
  s.payment = pmt;
  s.futureValue = fv;
  return s;
}

TEST(Annuity, GivesTheFiguresOfTheWorkedCases) {
  // Rounded to cents; python3 with i = 0.01, N = 12: ((1+i)**12-1)*100/i and the like.
  const TimeValueState monthly = level(12, 12, 1, 100, 1000);
  // N = 12 x 2 = 24, so 50 x 24 = 1200 and 1200 / 24 = 50: one state checks both directions.
  const TimeValueState free = level(0, 12, 2, 50, 1200);
  // Used for the four value kinds only; a payment over 0 periods is refused, as the undefined
  // entries below show.
  const TimeValueState noYears = level(12, 12, 0, 100, 1000);
  const struct {
    Annuity annuity;
    TimeValueState state;
    double cents;
  } cases[] = {
      {Annuity::FutureOrdinary, monthly, 1268.25},
      {Annuity::FutureDue, monthly, 1280.93},
      {Annuity::PresentOrdinary, monthly, 1125.51},
      {Annuity::PresentDue, monthly, 1136.76},
      {Annuity::PaymentOrdinary, monthly, 78.85},
      {Annuity::PaymentDue, monthly, 78.07},
      // NOM = 0: PMT x N and FV / N.
      {Annuity::FutureOrdinary, free, 1200},
      {Annuity::FutureDue, free, 1200},
      {Annuity::PresentOrdinary, free, 1200},
      {Annuity::PresentDue, free, 1200},
      {Annuity::PaymentOrdinary, free, 50},
      {Annuity::PaymentDue, free, 50},
      // No periods, some interest: no value accumulates.
      {Annuity::FutureOrdinary, noYears, 0},
      {Annuity::FutureDue, noYears, 0},
      {Annuity::PresentOrdinary, noYears, 0},
      {Annuity::PresentDue, noYears, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.annuity));
    // The same kind comes back with other states, so the rate is traced too to tell the cases
    // apart.
    SCOPED_TRACE(c.state.nominalRatePercent);
    const TimeValueFigure figure = annuity(c.annuity, c.state);
    EXPECT_EQ(figure.refusal, Refusal{});
    EXPECT_DOUBLE_EQ(round2(figure.value), c.cents);
  }
}

// NOM 35 tells the two scalings apart: python3 gives 35 * 0.01 = 0.35000000000000003, 35 / 100 = 0.35.
TEST(Annuity, ScalesNomByTimesHundredth) {
  for (Annuity which : {Annuity::FutureOrdinary, Annuity::FutureDue, Annuity::PresentOrdinary,
                        Annuity::PresentDue, Annuity::PaymentOrdinary, Annuity::PaymentDue}) {
    // The two scalings differ in the last bit, so the comparison must be exact; EXPECT_DOUBLE_EQ
    // would accept either.
    EXPECT_EQ(koba::annuity(which, level(35, 4, 2, 100, 1000)).rates.annualRate, 0.35000000000000003);
  }
}

TEST(Annuity, UndefinedEntriesNameWhatToCheck) {
  // In the last case i = 10 and N = 500, and 11^500 is about 10^520, beyond the range of a double.
  const struct {
    Annuity annuity;
    TimeValueState state;
    const char* because;
  } cases[] = {
      {Annuity::FutureOrdinary, level(12, 0, 1, 100, 0), "PERIODS PER YEAR CANNOT BE 0"},
      {Annuity::PaymentDue, level(12, 0, 1, 0, 1000), "PERIODS PER YEAR CANNOT BE 0"},
      {Annuity::PaymentOrdinary, level(12, 12, 0, 0, 1000), "YEARS CANNOT BE 0"},
      {Annuity::PaymentDue, level(0, 12, 0, 0, 1000), "YEARS CANNOT BE 0"},
      {Annuity::FutureOrdinary, level(1000, 1, 500, 100, 0), "THE RESULT IS TOO LARGE OR HAS NO VALUE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.because);
    EXPECT_EQ(annuity(c.annuity, c.state).refusal, undefinedResult(c.because));
    EXPECT_TRUE(fitsAnErrorCommand(c.because));
  }
}

TEST(Annuity, ReportsGiveThePaymentOrTheFutureValue) {
  TimeValueState s = level(12, 12, 1, 100, 1268.2503013197);
  const std::vector<std::string> value = {
      "***                  FUTURE VALUE OF AN ORDINARY ANNUITY                   ***",
      "",
      "",
      "GIVEN:                  PMT =       100.00",
      "             Nominal Rate % =        12.000",
      "           Periods Per Year =        12",
      "                      Years =         1.000",
      "",
      "THEN:                    FV =      1268.25",
      "",
      "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - ",
      "",
  };
  EXPECT_EQ(testing::printedLines(annuityReport(Annuity::FutureOrdinary, s)), value);

  // This payment belongs to a future value of 1000, not the 1268.25 still in the state; printing
  // both shows that the report does not recalculate.
  s.payment = 78.84878867834;
  const std::vector<std::string> payment = testing::printedLines(annuityReport(Annuity::PaymentDue, s));
  // One line fewer than the report above, which has a second empty line under its title. The size
  // is asserted first because the lines are then read by index.
  ASSERT_EQ(payment.size(), 11u);
  EXPECT_EQ(payment[0], "***            ANNUITY DUE PAYMENT TO ACCUMULATE A FUTURE VALUE            ***");
  EXPECT_EQ(payment[1], "");
  EXPECT_EQ(payment[2], "GIVEN:                   FV =      1268.25");
  EXPECT_EQ(payment[7], "THEN:                   PMT =        78.85");
}

}  // namespace
}  // namespace koba
