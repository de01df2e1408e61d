#pragma once
// The two text forms of numbers inside engine commands, and the reading of a
// numeric reply line.
//
// indexText: a sign position ("-" or a blank), then the integer's digits:
//   1 -> " 1", 12 -> " 12", -3 -> "-3".
//
// valueText: a sign position, the number, one blank. The number is written
// with the fewest digits that read back as the same double when 16 or fewer
// do (a rounded result such as 8.421 stays "8.421"), else rounded to 16
// significant digits (2/3 gives ".6666666666666666"), or cut to 16 where
// rounding up would pass the largest double, so that every finite value's
// text reads back as a number; trailing zeros after
// the point and a trailing point are dropped, and a magnitude below 1 has no
// zero before the point:
//   12.5 -> " 12.5 ", 3 -> " 3 ", 0.25 -> " .25 ", -0.25 -> "-.25 ", 0 -> " 0 ".
// A number whose plain notation needs more than 16 digit places is written with
// an exponent instead: the mantissa by the same rules, "D", the exponent's sign
// and at least two digits: 1e20 -> " 1D+20 ", 1.5e-20 -> " 1.5D-20 ".
// Digit places count every digit of the plain notation, leading zeros after
// the point included, sign and point not: 0.000123 (".000123") needs 6 and 1e16
// ("10000000000000000") needs 17, so 1e-16 is still plain and 1e-17 is not.
// A value that is not finite, which the calculators never display (they check
// their results first), is written " INF ", "-INF " or " NAN ".
//
// parseNumberReply: the value line of a numeric field. Blanks around the text
// are ignored and an empty line reads as 0. Accepted: an optional sign, digits
// with an optional point (".5" and "5." too), an optional exponent with E or D
// (either case; D means the same as E), its optional sign and digits. Anything
// else, or a value too large for a double, gives nothing; a value too small for
// a double reads as 0.

#include <optional>
#include <string>
#include <string_view>

namespace koba {

std::string indexText(long long number);
std::string valueText(double value);
std::optional<double> parseNumberReply(std::string_view line);

}  // namespace koba
