// The shared record: FK5 keeps M and the payment stream, and the two ways of
// turning NOM into a fraction.

#include <gtest/gtest.h>

#include "time_value/time_value_state/time_value_state.hpp"

namespace koba {
namespace {

// Each scalar starts with a value other than its cleared one, so a member that the clearing
// forgets shows up. Payments 0 and 49 are the two ends of a 50-payment stream.
TEST(TimeValueState, ClearingKeepsPeriodsPerYearAndThePaymentStream) {
  TimeValueState s{.nominalRatePercent = 12,
                   .periodsPerYear = 12,
                   .years = 5,
                   .presentValue = 1,
                   .futureValue = 2,
                   .payment = 3,
                   .periods = 60,
                   .annualRate = 0.12,
                   .periodRate = 0.01,
                   .returningFlag = true};
  s.payments[0] = 100;
  s.payments[49] = 500;
  clearTimeValues(s);
  EXPECT_EQ(s.periodsPerYear, 12);
  EXPECT_EQ(s.payments[0], 100);
  EXPECT_EQ(s.payments[49], 500);
  for (double cleared : {s.nominalRatePercent, s.years, s.presentValue, s.futureValue, s.payment, s.periods,
                         s.annualRate, s.periodRate}) {
    EXPECT_EQ(cleared, 0);
  }
  EXPECT_FALSE(s.returningFlag);
}

TEST(TimeValueState, DerivesTheRatesWithTheCalculatorsScaling) {
  // NOM 35 is chosen because its two scalings differ in the last bits, hence the exact
  // comparisons. N is 4 x 2.5 = 10 under either scaling, and the rate per period is the yearly
  // fraction divided by M.
  const TimeValueState s{.nominalRatePercent = 35, .periodsPerYear = 4, .years = 2.5};
  const DerivedRates times = deriveRates(s, RateScaling::TimesHundredth);
  const DerivedRates over = deriveRates(s, RateScaling::OverHundred);
  EXPECT_EQ(times.annualRate, 0.35000000000000003);  // python3: 35 * 0.01
  EXPECT_EQ(over.annualRate, 0.35);                  // 35 / 100
  EXPECT_EQ(times.periods, 10);
  EXPECT_EQ(over.periodRate, 0.35 / 4);
}

// The record holds references, so writing to it changes the state at once and nothing is copied
// back. The state must therefore outlive the record.
TEST(TimeValueState, TheGrowthRateWorksOnTheRecordItself) {
  TimeValueState s{.periodsPerYear = 12, .years = 5, .presentValue = 1000, .futureValue = 2000};
  GrowthRateRecord record = growthRateRecord(s);
  record.periodRate = 0.011619;
  record.periods = 60;
  EXPECT_EQ(s.periodRate, 0.011619);
  EXPECT_EQ(s.periods, 60);
  // Reading goes through the same references: the 2000 comes from the state's own member.
  EXPECT_EQ(growthRateInputs(record).futureValue, 2000);
}

}  // namespace
}  // namespace koba
