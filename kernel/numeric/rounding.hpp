#pragma once
// The one rounding rule of every figure the suite shows or prints: the value's
// decimal text, its 16 significant digits as the screen receives them rounded
// to 15 (the most a double keeps for every decimal), rounded half away from
// zero to the figure's decimals. So binary noise never turns a decimal tie
// (1024.09 / 2 is 512.045 and gives 512.05, though its binary value lies just
// below), the engine, rounding the text it is sent, shows what the report
// prints, and a figure that rounds to zero carries no sign.
//   round2(1.125) == 1.13, round2(-1.125) == -1.13, round3(-0.0004) == 0.

#include <string>

#include "kernel/numeric/significant_digits.hpp"

namespace koba {

// The digits of magnitude x 10^decimals rounded by the rule to a whole number,
// without leading zeros ("0" when it rounds to 0). magnitude: finite, >= 0.
std::string roundedDigits(double magnitude, int decimals);
// The same digits written at `out`, which has room for the magnitude's
// integer digits, the decimals and one more; returns their count. Allocates
// nothing: the report masks fill every field of a long report with it.
std::size_t writeRoundedDigits(double magnitude, int decimals, char* out);

// The double nearest the rounded figure, with the value's sign; +0 when the
// figure is 0. A value that is not finite comes back unchanged.
double roundToDecimals(double value, int decimals);

double round2(double x);  // roundToDecimals(x, 2)
double round3(double x);  // roundToDecimals(x, 3)
double round4(double x);  // roundToDecimals(x, 4)

}  // namespace koba
