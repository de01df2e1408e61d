#pragma once
// A number as the suite writes it: its leading significant digits, rounded,
// with trailing zeros dropped, and the power of ten of the first digit. The
// screen is sent 16 digits. Figures round from 15 of them, the most a double
// keeps for every decimal (rounding.hpp): a figure entered with up to 15
// digits comes back exactly (9.995 rounds to 10.00 although its binary value
// lies just below), and the last-place noise of binary arithmetic is gone
// (0.1 + 0.2 gives "3").

#include <string>

namespace koba {

inline constexpr int kScreenDigits = 16;
inline constexpr int kExactDecimalDigits = 15;

struct SignificantDigits {
  std::string digits;  // "125" for 12.5; never empty, no trailing zeros
  int exponent;        // 1 for 12.5: the first digit stands for 10^1
};

// magnitude: finite and greater than 0; count: 1 to 17.
SignificantDigits significantDigits(double magnitude, int count);

}  // namespace koba
