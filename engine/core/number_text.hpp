#pragma once
// Number texts as the engine meets them: in DISPLAY values (" 12.5 ",
// "-.25 ", " 1.5D+20 ") and in what the user types into a number field, read
// by the protocol's one number grammar (isNumberText, isNumberPrefix).

#include <string>
#include <string_view>

#include "engine/screens/screen_library.hpp"
#include "engine_contract/number_grammar.hpp"

namespace koba::engine {

using koba::isNumberPrefix;
using koba::isNumberText;

// The number rounded half away from zero to the picture's decimals and set
// right-aligned in its width, worked on the decimal digits of the text so that
// the shown figure is the one the text holds: the text's first 15 significant
// digits, rounded, then the decimals, the rule the programs' reports print by
// (".2844999999999999" shows .285 in three decimals). A figure that does not fit fills
// the field with '*'; when only the zero before the point is too much it is
// dropped (".25"). The text must satisfy isNumberText.
std::string showNumber(std::string_view text, const screens::NumberField& picture);

}  // namespace koba::engine
