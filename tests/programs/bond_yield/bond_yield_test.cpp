// BONDRATE's yield search and current yield with the figures of its worked examples.

#include <gtest/gtest.h>

#include "programs/bond_yield/bond_yield.hpp"
#include "tests/support/error_command_length.hpp"

namespace koba {
namespace {

struct YieldCase {
  const char* what;
  BondYieldInputs inputs;
  double currentYieldPercent;
  double yieldToMaturityPercent;
  SearchLimit limit;
};

// CRATE, MKTVAL, MVAL, N, PREMIUM, ANINT; the expected figures are the ones the form shows (round3).
const YieldCase kYieldCases[] = {
    {"semiannual discount bond: n = 20, coupon 40",
     {8, 950, 1000, 10, 0, "S"},
     8.421,
     8.761,
     SearchLimit::None},
    {"the same paying annually: n = 10, coupon 80",
     {8, 950, 1000, 10, 0, ""},
     8.421,
     8.771,
     SearchLimit::None},
    {"a lower-case s means annual coupons", {8, 950, 1000, 10, 0, "s"}, 8.421, 8.771, SearchLimit::None},
    {"any other text means annual coupons", {8, 950, 1000, 10, 0, "SEMI"}, 8.421, 8.771, SearchLimit::None},
    {"a bond at par yields its coupon rate", {8, 1000, 1000, 10, 0, ""}, 8, 8, SearchLimit::None},
    {"price equal to the redemption amount with a call penalty",
     {8, 1050, 1000, 5, 50, "S"},
     7.619,
     7.619,
     SearchLimit::None},
    {"a yield above the search's reach shows the ceiling",
     {8, 100, 1000, 10, 0, ""},
     80,
     41.111,
     SearchLimit::Ceiling},
    {"the semiannual ceiling is doubled to a yearly figure",
     {8, 50, 1000, 10, 0, "S"},
     160,
     82.222,
     SearchLimit::Ceiling},
    {"a price above all payments together: no yield of 0 or more",
     {8, 2000, 1000, 10, 0, ""},
     4,
     0,
     SearchLimit::BelowZero},
    {"semiannual, above all payments together", {8, 2000, 1000, 10, 0, "S"}, 4, 0, SearchLimit::BelowZero},
    // The search never tries a rate below 0, and its stepping ends a hair below 0 for a
    // yield of exactly 0: that is a yield of 0, not a price no yield of 0 or more gives.
    {"a zero-coupon bond priced at its face value yields 0",
     {0, 1000, 1000, 10, 0, ""},
     0,
     0,
     SearchLimit::None},
    {"a price equal to all payments together yields 0: 10 x 80 + 1000",
     {8, 1800, 1000, 10, 0, ""},
     4.444,
     0,
     SearchLimit::None},
    {"semiannual, equal to all payments together: 20 x 40 + 1000",
     {8, 1800, 1000, 10, 0, "S"},
     4.444,
     0,
     SearchLimit::None},
    {"a cent above all payments together", {8, 1800.01, 1000, 10, 0, ""}, 4.444, 0, SearchLimit::BelowZero},
};

TEST(BondYield, ShowsTheFiguresOfTheWorkedExamples) {
  for (const YieldCase& c : kYieldCases) {
    SCOPED_TRACE(c.what);
    const BondYieldResults results = bondYield(c.inputs);
    EXPECT_EQ(results.refusal, Refusal{});
    EXPECT_DOUBLE_EQ(results.currentYieldPercent, c.currentYieldPercent);
    EXPECT_DOUBLE_EQ(results.yieldToMaturityPercent, c.yieldToMaturityPercent);
    EXPECT_EQ(results.limit, c.limit);
  }
}

TEST(BondYield, TruncatesTheYieldPerPeriodToTheMillionthBelowIt) {
  // The price falls as the yield rises: the result still reaches the price, the next millionth does not.
  for (const YieldCase& c : kYieldCases) {
    if (c.limit != SearchLimit::None || c.yieldToMaturityPercent == 0) continue;
    SCOPED_TRACE(c.what);
    const double t = bondYield(c.inputs).periodYield;
    EXPECT_GE(bondPrice(c.inputs, t), c.inputs.marketValue);
    EXPECT_LT(bondPrice(c.inputs, t + 0.000001), c.inputs.marketValue);
  }
}

TEST(BondYield, LimitsLieAtTheEndsOfTheSearch) {
  EXPECT_NEAR(bondYield({8, 100, 1000, 10, 0, ""}).periodYield, kYieldCeilingPerPeriod, 1e-12);
  // A trial of 0 ends every stage unevaluated: the search ends on 0 itself.
  const BondYieldResults belowZero = bondYield({8, 2000, 1000, 10, 0, ""});
  EXPECT_EQ(belowZero.periodYield, 0);
  EXPECT_EQ(belowZero.limit, SearchLimit::BelowZero);
}

TEST(BondYield, APriceOfZeroOrBelowAndNegativeYearsHaveNoYield) {
  const struct {
    BondYieldInputs inputs;
    const char* because;
  } cases[] = {
      {{8, 0, 1000, 10, 0, "S"}, "MARKET VALUE (MKTVAL) MUST BE ABOVE 0"},
      // A negative price passed every trial and showed the ceiling's 41.111 %.
      {{8, -950, 1000, 10, 0, ""}, "MARKET VALUE (MKTVAL) MUST BE ABOVE 0"},
      {{8, 950, 1000, -10, 0, ""}, "YEARS TO MATURITY (N) CANNOT BE NEGATIVE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.because);
    EXPECT_EQ(bondYield(c.inputs).refusal, undefinedResult(c.because));
    EXPECT_TRUE(fitsAnErrorCommand(c.because));
  }
}

}  // namespace
}  // namespace koba
