#include "engine/core/number_digits.hpp"

#include <gtest/gtest.h>

namespace koba::engine {
namespace {

TEST(NumberDigits, ReadsTheFigureTheTextHolds) {
  const struct {
    const char* text;
    bool negative;
    const char* digits;
    long pointAt;  // the value is 0.<digits> x 10^pointAt
  } cases[] = {
      {"12.5", false, "125", 2},
      {"-007.50", true, "750", 1},  // leading zeros go, trailing ones stay
      {"+.0025", false, "25", -2},
      {"5.", false, "5", 1},
      {"1.5D+20", false, "15", 21},  // D is an exponent mark like E
      {"-2e-3", true, "2", -2},
      {"0.000E+7", false, "", 0},  // zero has no digits and no place
      {"-0", true, "", 0},
      {"1E999999999", false, "1", 100001},  // the exponent is held far beyond any figure
      {"1E-999999999", false, "1", -99999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NumberDigits read = readNumberDigits(c.text);
    EXPECT_EQ(read.negative, c.negative);
    EXPECT_EQ(read.digits, c.digits);
    EXPECT_EQ(read.pointAt, c.pointAt);
  }
}

TEST(NumberDigits, RoundsHalfAwayFromZeroToSignificantDigits) {
  const struct {
    const char* text;
    std::size_t count;
    const char* digits;
    long pointAt;
  } cases[] = {
      {"1.2344", 4, "1234", 1},
      {"-1.2345", 4, "1235", 1},  // away from zero: the sign plays no part
      {"99.96", 3, "100", 3},     // the carry adds a digit before the point
      {"0.2844999999999999", kFigureDigits, "284500000000000", 0},
      {"12", 5, "12", 2},  // fewer digits than asked: unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NumberDigits rounded = roundToSignificant(readNumberDigits(c.text), c.count);
    EXPECT_EQ(rounded.digits, c.digits);
    EXPECT_EQ(rounded.pointAt, c.pointAt);
  }
}

}  // namespace
}  // namespace koba::engine
