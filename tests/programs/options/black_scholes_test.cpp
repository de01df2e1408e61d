// CALLPUT's Black-Scholes values with the figures of its worked examples.

#include "programs/options/black_scholes.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/error_command_length.hpp"

namespace koba {
namespace {

struct BlackScholesCase {
  const char* what;
  OptionValues values;  // S, E, R, T, sigma
  double d1, d2, nd1, nd2, call, put;
};

// Expected figures: the formulas with the same three-coefficient normalCdf,
// computed in python3; the call differs from the textbook 10.4506 because of it.
const BlackScholesCase kCases[] = {
    {"at the money, one year",
     {100, 100, 0.05, 1, 0.2, 0},
     0.35,
     0.15,
     0.636825,
     0.559627,
     10.449127,
     5.572069},
    {"in the money, half a year",
     {50, 45, 0.08, 0.5, 0.3, 0},
     0.791302,
     0.579170,
     0.785613,
     0.718752,
     8.205058,
     1.440583},
};

TEST(BlackScholes, ShowsTheFiguresOfTheWorkedExamples) {
  for (const BlackScholesCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const BlackScholesResults r = blackScholes(c.values);
    ASSERT_EQ(r.refusal, Refusal{});
    EXPECT_NEAR(r.callSide.d1, c.d1, 5e-7);
    EXPECT_NEAR(r.callSide.d2, c.d2, 5e-7);
    EXPECT_NEAR(r.callSide.nd1, c.nd1, 5e-7);
    EXPECT_NEAR(r.callSide.nd2, c.nd2, 5e-7);
    EXPECT_NEAR(r.callSide.call, c.call, 5e-7);
    EXPECT_NEAR(r.put, c.put, 5e-7);
    EXPECT_DOUBLE_EQ(r.minusD1, -r.callSide.d1);
    EXPECT_DOUBLE_EQ(r.minusD2, -r.callSide.d2);
    EXPECT_NEAR(r.callSide.nd1 + r.nMinusD1, 1, 1e-15);
    EXPECT_NEAR(r.callSide.nd2 + r.nMinusD2, 1, 1e-15);
    // Put-call parity holds because N(-x) = 1 - N(x).
    const OptionValues& v = c.values;
    EXPECT_NEAR(
        r.put,
        r.callSide.call - v.stockPrice + v.strikePrice * std::exp(-v.riskFreeRate * v.yearsToExpiration),
        1e-9);
  }
}

TEST(BlackScholes, EntriesWithoutValuesNameWhatToCheck) {
  const struct {
    OptionValues values;
    const char* because;
  } cases[] = {
      {{100, 100, 0.05, 0, 0.2, 0}, "THE TIME UNTIL EXPIRATION T MUST BE ABOVE 0"},
      {{100, 100, 0.05, -1, 0.2, 0}, "THE TIME UNTIL EXPIRATION T MUST BE ABOVE 0"},
      {{100, 0, 0.05, 1, 0.2, 0}, "THE STRIKE PRICE E CANNOT BE 0"},
      {{0, 100, 0.05, 1, 0.2, 0}, "THE PRICES S AND E MUST BOTH BE ABOVE 0"},
      {{-100, 100, 0.05, 1, 0.2, 0}, "THE PRICES S AND E MUST BOTH BE ABOVE 0"},
      // Both negative: S / E is positive, but no price is below 0.
      {{-100, -100, 0.05, 1, 0.2, 0}, "THE PRICES S AND E MUST BOTH BE ABOVE 0"},
      {{100, 100, 0.05, 1, 0, 0}, "THE STANDARD DEVIATION MUST BE ABOVE 0"},
      {{100, 100, 0.05, 1, -0.2, 0}, "THE STANDARD DEVIATION MUST BE ABOVE 0"},
      {{100, 100, 0.05, 1e300, 1e300, 0}, "THE OPTION VALUES ARE TOO LARGE TO SHOW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.because);
    const BlackScholesResults r = blackScholes(c.values);
    EXPECT_EQ(r.refusal, undefinedResult(c.because));
    EXPECT_TRUE(fitsAnErrorCommand(c.because));
  }
}

}  // namespace
}  // namespace koba
