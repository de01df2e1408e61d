/*
 * Checks normalCdf() against tabulated values of its approximation and for symmetry about zero.
 */
#include "kernel/numeric/normal_cdf.hpp"

#include <gtest/gtest.h>

#include <array>

namespace koba {
namespace {

struct CdfCase {
  double x;
  double expected;  // the three-coefficient approximation, to eight decimals
};

constexpr std::array kCdfCases{
    CdfCase{0.0, 0.50000003},  // the approximation's own value, not 0.5
    CdfCase{1.96, 0.97499415}, CdfCase{-1.96, 0.02500585}, CdfCase{1.0, 0.84135133}, CdfCase{0.5, 0.69145104},
};

TEST(NormalCdf, MatchesTheApproximationToEightDecimals) {
  for (const CdfCase& c : kCdfCases) {
    SCOPED_TRACE(c.x);
    // Half a unit of the eighth decimal, the most that rounding the expected figures can account
    // for.
    EXPECT_NEAR(normalCdf(c.x), c.expected, 0.5e-8);
  }
}

TEST(NormalCdf, ValuesAtXAndMinusXAddUpToOne) {
  for (double x : {0.1, 0.5, 1.0, 1.96, 3.0, 8.0}) {
    SCOPED_TRACE(x);
    // Allows four units in the last place, far tighter than the table's tolerance.
    EXPECT_DOUBLE_EQ(normalCdf(x) + normalCdf(-x), 1.0);
  }
}

}  // namespace
}  // namespace koba
