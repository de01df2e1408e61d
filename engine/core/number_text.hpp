#pragma once
// Number texts as the engine meets them: in DISPLAY values (" 12.5 ",
// "-.25 ", " 1.5D+20 ") and in what the user types into a number field.
// A number is an optional sign, digits with an optional point (".5" and "5."
// too) and an optional exponent with E or D, its optional sign and digits.

#include <string>
#include <string_view>

#include "engine/library/screen_library.hpp"

namespace koba::engine {

// True when the whole text (no blanks) is a number.
bool isNumberText(std::string_view text);

// True when the text can still grow into a number by typing more: "", "-",
// "1.", "1E", "1E+" are, "1E5E" and "--" are not.
bool isNumberPrefix(std::string_view text);

// The number rounded half away from zero to the picture's decimals and set
// right-aligned in its width, worked on the decimal digits of the text so that
// the shown figure is the one the text holds. A figure that does not fit fills
// the field with '*'; when only the zero before the point is too much it is
// dropped (".25"). The text must satisfy isNumberText.
std::string showNumber(std::string_view text, const screens::NumberField& picture);

}  // namespace koba::engine
