#pragma once
// The one grammar of numbers in the protocol, on both sides: the values a
// program DISPLAYs, what the user types into a number field and the value
// lines the engine replies with. A number is an optional sign, digits with
// an optional point (".5" and "5." too) and an optional exponent: E or D in
// either case (D means the same as E), its optional sign and digits.

#include <cstddef>
#include <string_view>

namespace koba {

bool isExponentMark(char c);

// True when the whole text (no blanks) is a number.
bool isNumberText(std::string_view text);

// True when the text can still grow into a number by typing more: "", "-",
// "1.", "1E", "1E+" are, "1E5E" and "--" are not.
bool isNumberPrefix(std::string_view text);

}  // namespace koba
