/*
 * Sets a number text into a fixed-width field by working on its digits as characters. The figure
 * is rounded to 15 significant digits, scaled to a whole number of last decimals, rounded there,
 * and then given its point, sign and leading blanks.
 */
#include "engine/core/number_text.hpp"

#include <algorithm>

#include "engine/core/number_digits.hpp"

namespace koba::engine {
namespace {

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string showNumber(std::string_view text, const screens::NumberField& picture) {
  const std::string overflow(static_cast<std::size_t>(picture.width), '*');
  const auto [negative, digits, pointAt] = roundToSignificant(readNumberDigits(text), kFigureDigits);
  // More digits before the point than columns cannot fit; leaving here also bounds the zeros
  // appended below for a large exponent.
  if (pointAt > picture.width) return overflow;

  // The value times 10^decimals, rounded to a whole number, as digits.
  const long scaledPoint = pointAt + picture.decimals;
  std::string whole;
  if (scaledPoint > 0) {
    whole = digits.substr(
        0, static_cast<std::size_t>(std::min<long>(scaledPoint, static_cast<long>(digits.size()))));
    whole.append(static_cast<std::size_t>(scaledPoint) - whole.size(), '0');
  }
  // "2.345" in two decimals has scaledPoint 3: "234" is followed by 5 and becomes "235". At
  // scaledPoint 0 whole is empty and increment makes it "1", so ".005" shows as 0.01.
  if (scaledPoint >= 0 && static_cast<std::size_t>(scaledPoint) < digits.size() &&
      digits[static_cast<std::size_t>(scaledPoint)] >= '5') {
    increment(whole);
  }
  const auto firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? "" : whole.substr(firstNonZero);
  const bool zero = whole.empty();
  whole.insert(
      0, static_cast<std::size_t>(std::max<long>(0, picture.decimals + 1 - static_cast<long>(whole.size()))),
      '0');

  const std::size_t integerLength = whole.size() - static_cast<std::size_t>(picture.decimals);
  std::string shown;
  if (negative && !zero) shown += '-';
  shown.append(whole, 0, integerLength);
  if (picture.decimals > 0) {
    shown += '.';
    shown.append(whole, integerLength);
  }
  const auto width = static_cast<std::size_t>(picture.width);
  // The index counts back from the end, so it finds the zero with or without a minus: "-0.25"
  // becomes "-.25".
  if (shown.size() > width && picture.decimals > 0 && whole.substr(0, integerLength) == "0") {
    shown.erase(shown.size() - static_cast<std::size_t>(picture.decimals) - 2, 1);
  }
  if (shown.size() > width) return overflow;
  return std::string(width - shown.size(), ' ') + shown;
}

}  // namespace koba::engine
