// CALLPUT's implied volatility search with the figures of its worked examples.

#include "programs/options/implied_volatility.hpp"

#include <gtest/gtest.h>

#include "tests/support/error_command_length.hpp"

namespace koba {
namespace {

struct ImpliedCase {
  const char* what;
  OptionValues values;       // S, E, R, T, (sigma), C
  double standardDeviation;  // to six decimals, truncated
};

// Expected sigma: the exact root by bisection on the same call value (python3),
// truncated to the millionth. At 10.45 the call is 10.44999 at 0.200023 and
// 10.45003 at 0.200024.
const ImpliedCase kCases[] = {
    {"at the money, one year", {100, 100, 0.05, 1, 0, 10.45}, 0.200023},
    {"in the money, a quarter", {100, 90, 0.05, 0.25, 0, 12}, 0.231898},
};

TEST(ImpliedVolatility, TruncatesToTheMillionthBelowTheImpliedValue) {
  for (const ImpliedCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const ImpliedVolatilityResults r = impliedVolatility(c.values);
    ASSERT_EQ(r.refusal, Refusal{});
    EXPECT_NEAR(r.standardDeviation, c.standardDeviation, 1e-9);
    EXPECT_EQ(r.limit, SearchLimit::None);
    EXPECT_LT(callSide(c.values, r.standardDeviation).call, c.values.callPrice);
    EXPECT_GE(callSide(c.values, r.standardDeviation + 0.000001).call, c.values.callPrice);
  }
}

TEST(ImpliedVolatility, ShowsTheFiguresAtTheVolatilityFound) {
  // d1 0.3499828 and N(d1) 0.6368186 at sigma 0.200023 (python3).
  const ImpliedVolatilityResults r = impliedVolatility({100, 100, 0.05, 1, 0, 10.45});
  EXPECT_NEAR(r.atVolatility.d1, 0.3499828, 5e-8);
  EXPECT_NEAR(r.atVolatility.nd1, 0.6368186, 5e-8);
  EXPECT_NEAR(r.atVolatility.d2, 0.3499828 - 0.200023, 5e-8);
}

TEST(ImpliedVolatility, SaysWhereTheSearchRanOutOfReach) {
  // C equal to S: above the call value at 2.11111, every stage accepts at once.
  const ImpliedVolatilityResults high = impliedVolatility({100, 100, 0.05, 1, 0, 100});
  EXPECT_EQ(high.limit, SearchLimit::Ceiling);
  EXPECT_NEAR(high.standardDeviation, kVolatilityCeiling, 1e-12);
  // A price whose root lies less than a millionth above 2.11111: the ceiling is the result itself.
  OptionValues atCeiling{100, 100, 0.05, 1, 0, 0};
  atCeiling.callPrice = callSide(atCeiling, kVolatilityCeiling + 0.0000005).call;
  const ImpliedVolatilityResults reached = impliedVolatility(atCeiling);
  EXPECT_EQ(reached.limit, SearchLimit::None);
  EXPECT_EQ(reached.standardDeviation, kVolatilityCeiling);
  EXPECT_EQ(reached.atVolatility.d1, callSide(atCeiling, kVolatilityCeiling).d1);
  // C below S - E e^(-RT) = 14.44: no sigma gives a call value that low.
  const ImpliedVolatilityResults low = impliedVolatility({100, 90, 0.05, 1, 0, 10});
  EXPECT_EQ(low.limit, SearchLimit::BelowZero);
  // A trial of 0 ends every stage unevaluated: the search ends on 0 itself.
  EXPECT_EQ(low.standardDeviation, 0);
}

TEST(ImpliedVolatility, EntriesWithoutAResultNameWhatToCheck) {
  const struct {
    OptionValues values;
    const char* because;
  } cases[] = {
      {{100, 100, 0.05, 1, 0, 0}, "THE MARKET PRICE OF THE CALL C MUST BE ABOVE 0"},
      {{100, 100, 0.05, 1, 0, -3}, "THE MARKET PRICE OF THE CALL C MUST BE ABOVE 0"},
      {{100, 100, 0.05, 0, 0, 10}, "THE TIME UNTIL EXPIRATION T MUST BE ABOVE 0"},
      {{100, 0, 0.05, 1, 0, 10}, "THE STRIKE PRICE E CANNOT BE 0"},
      {{-100, -90, 0.05, 1, 0, 10}, "THE PRICES S AND E MUST BOTH BE ABOVE 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.because);
    EXPECT_EQ(impliedVolatility(c.values).refusal, undefinedResult(c.because));
    EXPECT_TRUE(fitsAnErrorCommand(c.because));
  }
}

}  // namespace
}  // namespace koba
