// DURCALC's bond value and closed-form duration with the figures of its worked examples.

#include <gtest/gtest.h>

#include "kernel/numeric/rounding.hpp"
#include "programs/bond_value/bond_value.hpp"
#include "tests/support/error_command_length.hpp"

namespace koba {
namespace {

struct ValueCase {
  const char* what;
  BondValueInputs inputs;
  double marketValue;    // as shown: round3
  double durationYears;  // as shown: round3
};

// MRATE, CRATE, N, MVAL, PREMIUM, ANINT.
const ValueCase kValueCases[] = {
    {"semiannual: n = 20, y = 0.05, coupon 40", {10, 8, 10, 1000, 0, "S"}, 875.378, 6.84},
    {"the same paying annually", {10, 8, 10, 1000, 0, ""}, 877.109, 7.044},
    {"a lower-case s means annual coupons", {10, 8, 10, 1000, 0, "s"}, 877.109, 7.044},
    {"a bond at par is worth its face value", {8, 8, 10, 1000, 0, ""}, 1000, 7.247},
    {"a call penalty raises the value, not the duration", {8, 8, 10, 1000, 50, ""}, 1023.16, 7.247},
    {"a zero-coupon bond lasts its whole maturity", {10, 0, 10, 1000, 0, ""}, 385.543, 10},
    // Coupons for t = 1 and 2 only; the maturity value over 2.5 periods:
    // 80 / 1.1 + 80 / 1.21 + 1000 / 1.1^2.5, and the duration formula with n = 2.5.
    {"a fractional maturity sums whole coupon periods only", {10, 8, 2.5, 1000, 0, ""}, 926.829, 2.36},
    // A perpetuity in the limit: coupon / y = 800 and (1 + y) / y = 11 years.
    {"a maturity of a billion years ends at the perpetuity's figures", {10, 8, 1e9, 1000, 0, ""}, 800, 11},
};

TEST(BondValue, ShowsTheFiguresOfTheWorkedExamples) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(c.what);
    const BondValueResults results = bondValue(c.inputs);
    EXPECT_EQ(results.refusal, Refusal{});
    EXPECT_DOUBLE_EQ(round3(results.marketValue), c.marketValue);
    EXPECT_DOUBLE_EQ(round3(results.durationYears), c.durationYears);
  }
}

TEST(BondValue, ZeroDivisorsAndFiguresBeyondDoublePrecisionAreUndefined) {
  struct UndefinedCase {
    BondValueInputs inputs;
    const char* because;
  } const cases[] = {
      {{0, 8, 10, 1000, 0, ""}, "MARKET RATE CANNOT BE 0"},
      {{0, 8, 10, 1000, 0, "S"}, "MARKET RATE CANNOT BE 0"},
      {{10, 8, 10, 0, 0, ""}, "MATURITY VALUE CANNOT BE 0"},
      // A duration of -6.361 years was shown for these figures.
      {{10, 8, -10, 1000, 0, ""}, "YEARS TO MATURITY (N) CANNOT BE NEGATIVE"},
      {{10, 8, -0.5, 1000, 0, "S"}, "YEARS TO MATURITY (N) CANNOT BE NEGATIVE"},
      // The closed form's terms of about 1/y cancel: 1E-6 % gave 7.704 years, 1E-8 % 373 years.
      {{1e-6, 8, 10, 1000, 0, ""}, "MARKET RATE TOO NEAR 0 FOR THE DURATION FORMULA"},
      {{-1e-8, 8, 10, 1000, 0, ""}, "MARKET RATE TOO NEAR 0 FOR THE DURATION FORMULA"},
      // Coupons of about equal worth for ever: the sum would not settle for hours.
      {{1e-9, 8, 1e12, 1000, 0, ""}, "TOO MANY COUPON PERIODS TO SUM AT THIS RATE"},
  };
  for (const UndefinedCase& c : cases) {
    SCOPED_TRACE(c.because);
    EXPECT_EQ(bondValue(c.inputs).refusal, undefinedResult(c.because));
    EXPECT_TRUE(fitsAnErrorCommand(c.because));
  }
}

TEST(BondValue, ASmallButHonestMarketRateStillGivesItsDuration) {
  // At 0.01 % a year the 8 % bond's duration is just below its 7.99... limit for y -> 0.
  const BondValueResults results = bondValue({0.01, 8, 10, 1000, 0, ""});
  EXPECT_EQ(results.refusal, Refusal{});
  EXPECT_NEAR(results.durationYears, 7.99, 0.01);
}

}  // namespace
}  // namespace koba
