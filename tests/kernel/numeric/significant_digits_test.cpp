/*
 * Runs significantDigits() over a table of magnitudes and digit counts, comparing both the digit
 * string and the exponent, since a carry can change the two together.
 */
#include "kernel/numeric/significant_digits.hpp"

#include <gtest/gtest.h>

#include <array>

namespace koba {
namespace {

struct DigitsCase {
  double magnitude;
  int count;
  const char* digits;
  // The power of ten of the first digit: 0.0625 is 6.25 x 10^-2, so 625 goes with -2.
  int exponent;
};

// Some values stand here at both counts because the results part: 0.99999999999999989 keeps
// sixteen nines on the screen count, while the shorter count carries through to 1 and lifts the
// exponent from -1 to 0.
const std::array kDigitsCases{
    DigitsCase{12.5, kScreenDigits, "125", 1},
    DigitsCase{3.0, kScreenDigits, "3", 0},
    DigitsCase{0.0625, kScreenDigits, "625", -2},
    DigitsCase{0.1 + 0.2, kScreenDigits, "3", -1},                 // binary noise in the 17th digit
    DigitsCase{2.0 / 3.0, kScreenDigits, "6666666666666666", -1},  // 0.66666666666666663
    DigitsCase{0.99999999999999989, kScreenDigits, "9999999999999999", -1},
    DigitsCase{0.99999999999999989, kExactDecimalDigits, "1", 0},  // rounding carries
    DigitsCase{123456789012345678.0, kScreenDigits, "1234567890123457", 17},
    DigitsCase{1.5e-20, kScreenDigits, "15", -20},
    DigitsCase{1e300, kScreenDigits, "1", 300},
    // 9.995 lies below its decimal by more than 16 digits hide; 15 give it back.
    DigitsCase{9.995, kScreenDigits, "9994999999999999", 0},
    DigitsCase{9.995, kExactDecimalDigits, "9995", 0},
    DigitsCase{2.0 / 3.0, kExactDecimalDigits, "666666666666667", -1},
    DigitsCase{7.0, 1, "7", 0},
};

TEST(SignificantDigits, RoundsToTheCountAndDropsTrailingZeros) {
  for (const DigitsCase& c : kDigitsCases) {
    SCOPED_TRACE(testing::Message() << c.magnitude << " to " << c.count << " digits");
    const SignificantDigits d = significantDigits(c.magnitude, c.count);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.exponent, c.exponent);
  }
}

}  // namespace
}  // namespace koba
