#pragma once
// The decimal digits of a magnitude without allocating, for the number texts
// written on every DISPLAY and every report line.
//
// shortestDigits: the fewest digits that read back as the same double
// (std::to_chars). leadingDigits: the digits rounded to a count, exactly as
// printf's "%.*e" rounds the binary value (ties to even), derived from the
// shortest digits where that is provably the same and converted exactly
// (std::to_chars with a precision) only where it is not: a subnormal, a
// count above 15 that the shortest digits do not reach, or shortest digits
// that end in a 5 just past the count, on the rounding point itself.

#include <array>
#include <string_view>

namespace koba {

struct DecimalDigits {
  std::array<char, 17> digits{};  // the first `count` are used; no trailing zeros
  int count = 0;
  int exponent = 0;  // the power of ten of the first digit

  std::string_view text() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};

// magnitude: finite and greater than 0.
DecimalDigits shortestDigits(double magnitude);

// magnitude: finite and greater than 0; shortest: its shortestDigits; count: 1 to 17.
DecimalDigits leadingDigits(double magnitude, const DecimalDigits& shortest, int count);
DecimalDigits leadingDigits(double magnitude, int count);

}  // namespace koba
