/*
 * Tries ever shorter forms of one number until one fits the field: the picture's decimals, then
 * fewer, then exponent form with fewer and fewer digits. A field of asterisks from showNumber is
 * the sign to go on.
 */
#include "engine/core/number_fit.hpp"

#include <algorithm>

#include "engine/core/number_digits.hpp"
#include "engine/core/number_text.hpp"

namespace koba::engine {
namespace {

bool overflows(const std::string& shown) { return shown.find_first_not_of('*') == std::string::npos; }

// The value rounded to `count` significant digits, in exponent form.
std::string exponentForm(const NumberDigits& value, std::size_t count) {
  const NumberDigits s = roundToSignificant(value, count);
  const long exponent = s.pointAt - 1;  // the power of ten of the first digit
  std::string digits = s.digits;
  // Trailing zeros go, but the first digit stays: 0.1250 x 10^21 leaves "125" and so shows
  // 1.25E+20.
  digits.erase(std::max<std::size_t>(1, digits.find_last_not_of('0') + 1));
  std::string shown = s.negative ? "-" : "";
  shown += digits.front();
  if (digits.size() > 1) {
    shown += '.';
    shown.append(digits, 1);
  }
  shown += exponent < 0 ? "E-" : "E+";
  shown += std::to_string(exponent < 0 ? -exponent : exponent);
  return shown;
}

}  // namespace

std::string fitNumber(std::string_view text, const screens::NumberField& picture) {
  std::string shown = showNumber(text, picture);
  for (int decimals = picture.decimals - 1; overflows(shown) && decimals >= 0; --decimals) {
    shown = showNumber(text, {picture.width, decimals});
  }
  if (!overflows(shown)) return shown;
  // The suite's rounding rule: 15 significant digits first, then the width's.
  const NumberDigits s = roundToSignificant(readNumberDigits(text), kFigureDigits);
  const auto width = static_cast<std::size_t>(picture.width);
  // The longest form comes first, so the first that fits has the most digits. A zero has no
  // digits, so the loop is skipped and exponentForm is not handed an empty string.
  for (std::size_t count = s.digits.size(); count >= 1; --count) {
    const std::string form = exponentForm(s, count);
    if (form.size() <= width) return std::string(width - form.size(), ' ') + form;
  }
  return shown;
}

}  // namespace koba::engine
