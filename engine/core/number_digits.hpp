#pragma once
// A number text's figure as its decimal digits, read from the text itself and
// never through a double, so that the engine shows the figure the text holds:
// showNumber and fitNumber set it in a field, and a typed number is checked
// against a double's range by it.

#include <cstddef>
#include <string>
#include <string_view>

namespace koba::engine {

// The value is 0.<digits> x 10^pointAt, with its sign.
struct NumberDigits {
  bool negative = false;
  std::string digits;  // from the first that is not 0, trailing zeros kept; empty for 0
  long pointAt = 0;    // 0 for 0
};

// The text must satisfy isNumberText. Its exponent is held to a bound far
// beyond any field's width and any double's range, so that adding it to the
// point's place cannot overflow.
NumberDigits readNumberDigits(std::string_view text);

// The suite's rounding rule: a figure keeps its first 15 significant digits, as
// the reports round, so that it reads the same on the screen and on paper.
inline constexpr std::size_t kFigureDigits = 15;

// The figure rounded half away from zero to `count` significant digits (count >= 1).
NumberDigits roundToSignificant(NumberDigits figure, std::size_t count);

}  // namespace koba::engine
