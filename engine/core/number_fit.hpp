#pragma once
// A number in its field even when the picture is too narrow for it: the
// picture's own form when it fits (showNumber), else the same figure with
// fewer decimals, else in exponent form ("1.25E+20", "-4E-15") with as many
// significant digits as the width holds. Only a width too narrow for even
// one digit and its exponent fills the field with '*'.

#include <string>
#include <string_view>

#include "engine/screens/screen_library.hpp"

namespace koba::engine {

// The text must satisfy isNumberText.
std::string fitNumber(std::string_view text, const screens::NumberField& picture);

}  // namespace koba::engine
