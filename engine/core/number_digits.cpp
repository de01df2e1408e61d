/*
 * Turns a number text into its sign, its significant digits and the place of the point, and rounds
 * such a figure digit by digit. Rounding works on what reading returns, so no binary fraction
 * enters in between.
 */
#include "engine/core/number_digits.hpp"

#include <algorithm>

#include "engine_contract/number_grammar.hpp"

namespace koba::engine {

NumberDigits readNumberDigits(std::string_view text) {
  NumberDigits figure;
  figure.negative = text.starts_with('-');
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  bool beforePoint = true;
  std::size_t at = 0;
  for (; at < text.size() && !isExponentMark(text[at]); ++at) {
    if (text[at] == '.') {
      beforePoint = false;
    } else if (figure.digits.empty() && text[at] == '0') {
      // A zero between the point and the first other digit is not stored but moves the point left:
      // "0.05" gives digits "5" and pointAt -1.
      if (!beforePoint) --figure.pointAt;
    } else {
      figure.digits += text[at];
      if (beforePoint) ++figure.pointAt;
    }
  }
  if (figure.digits.empty()) return {.negative = figure.negative, .digits = {}, .pointAt = 0};
  if (at < text.size()) {
    std::string_view exponent = text.substr(at + 1);
    const bool negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+')) exponent.remove_prefix(1);
    constexpr long kBeyondAnyFigure = 100000;
    long power = 0;
    // Capping at each step keeps power * 10 within a long, however many exponent digits follow.
    for (char digit : exponent) power = std::min(kBeyondAnyFigure, power * 10 + (digit - '0'));
    figure.pointAt += negative ? -power : power;
  }
  return figure;
}

NumberDigits roundToSignificant(NumberDigits figure, std::size_t count) {
  std::string& digits = figure.digits;
  if (digits.size() <= count) return figure;
  const bool up = digits[count] >= '5';
  digits.resize(count);
  if (!up) return figure;
  std::size_t at = count;
  while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
  // The carry ran through nines alone: 999 to two digits becomes "00", then "10" with pointAt one
  // higher.
  if (at == 0) {
    // 99.9 rounds to 100: one digit more before the point.
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++figure.pointAt;
  } else {
    ++digits[at - 1];
  }
  return figure;
}

}  // namespace koba::engine
