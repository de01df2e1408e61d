#include "kernel/numeric/percent.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace koba {
namespace {

// 35 % is the first whole percent where the two part: 35 / 100 is the double
// nearest 0.35, 35 x 0.01 the next one up. Each scaling must keep its own.
TEST(PercentToFraction, TheTwoScalingsKeepTheirOwnLastPlace) {
  EXPECT_EQ(percentToFraction(35, RateScaling::OverHundred), 0.35);
  EXPECT_EQ(percentToFraction(35, RateScaling::TimesHundredth), std::nextafter(0.35, 1.0));
}

}  // namespace
}  // namespace koba
