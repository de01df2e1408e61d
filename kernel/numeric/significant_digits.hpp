#pragma once
// A number as the suite writes it: its leading significant digits, rounded,
// with trailing zeros dropped, and the power of ten of the first digit. The
// screen shows 16 digits. Reports round from 15, the most a double keeps for
// every decimal: a figure entered with up to 15 digits comes back exactly
// (9.995 rounds to 10.00 although its binary value lies just below), and the
// last-place noise of binary arithmetic is gone (0.1 + 0.2 gives "3").
// Header-only: the engine link's number texts use it without linking this layer.

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace koba {

inline constexpr int kScreenDigits = 16;
inline constexpr int kExactDecimalDigits = 15;

struct SignificantDigits {
  std::string digits;  // "125" for 12.5; never empty, no trailing zeros
  int exponent;        // 1 for 12.5: the first digit stands for 10^1
};

// magnitude: finite and greater than 0; count: 1 to 17.
inline SignificantDigits significantDigits(double magnitude, int count) {
  assert(std::isfinite(magnitude) && magnitude > 0 && count >= 1 && count <= 17);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
  const std::string_view text(buffer);
  const std::size_t e = text.find('e');
  // "d.ddde+xx", or "de+xx" for a single digit.
  std::string digits(text.substr(0, 1));
  if (count > 1) digits += text.substr(2, e - 2);
  SignificantDigits result{std::move(digits),
                           std::atoi(buffer + e + 1)};
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  return result;
}

}  // namespace koba
