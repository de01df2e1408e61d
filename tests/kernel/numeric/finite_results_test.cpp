/*
 * Checks that allFinite() accepts ordinary, huge and tiny values and refuses a list holding an
 * infinity or a NaN, whatever its position.
 */
#include "kernel/numeric/finite_results.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace koba {
namespace {

TEST(AllFinite, AnyInfinityOrNanAmongTheResultsFails) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  // An empty list has nothing to refuse, so it passes.
  EXPECT_TRUE(allFinite({}));
  EXPECT_TRUE(allFinite({0.0, -1e308, 1e-308, 12.5}));
  EXPECT_FALSE(allFinite({1.0, inf}));
  EXPECT_FALSE(allFinite({-inf, 2.0}));
  EXPECT_FALSE(allFinite({1.0, 2.0, nan}));
  const double largest = std::numeric_limits<double>::max();
  EXPECT_FALSE(allFinite({largest * 2}));  // an overflow
}

}  // namespace
}  // namespace koba
