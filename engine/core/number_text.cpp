#include "engine/core/number_text.hpp"

#include <algorithm>
#include <cctype>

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

// The power of ten after an exponent mark, held to a bound far beyond any
// field's width, so that adding it to the point's place cannot overflow.
long exponentOf(std::string_view exponent) {
  constexpr long kBeyondAnyField = 100000;
  const bool negative = exponent.starts_with('-');
  if (negative || exponent.starts_with('+')) exponent.remove_prefix(1);
  long power = 0;
  for (char digit : exponent) power = std::min(kBeyondAnyField, power * 10 + (digit - '0'));
  return negative ? -power : power;
}

}  // namespace

std::string showNumber(std::string_view text, const screens::NumberField& picture) {
  const std::string overflow(static_cast<std::size_t>(picture.width), '*');
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);

  // The value is 0.<digits> times ten to the power pointAt.
  std::string digits;
  long pointAt = 0;
  bool beforePoint = true;
  std::size_t at = 0;
  for (; at < text.size() && !isExponentMark(text[at]); ++at) {
    if (text[at] == '.') {
      beforePoint = false;
    } else {
      if (digits.empty() && text[at] == '0') {
        if (!beforePoint) --pointAt;
        continue;
      }
      digits += text[at];
      if (beforePoint) ++pointAt;
    }
  }
  if (at < text.size()) pointAt += exponentOf(text.substr(at + 1));
  if (digits.empty()) pointAt = 0;
  // The suite's rounding rule: 15 significant digits first, as the reports
  // round, so that a figure reads the same on the screen and on paper.
  constexpr std::size_t kFigureDigits = 15;
  if (digits.size() > kFigureDigits) {
    const bool up = digits[kFigureDigits] >= '5';
    digits.resize(kFigureDigits);
    if (up) {
      increment(digits);
      if (digits.size() > kFigureDigits) ++pointAt;
    }
  }
  if (pointAt > picture.width) return overflow;

  // The value times 10^decimals, rounded to a whole number, as digits.
  const long scaledPoint = pointAt + picture.decimals;
  std::string whole;
  if (scaledPoint > 0) {
    whole = digits.substr(
        0, static_cast<std::size_t>(std::min<long>(scaledPoint, static_cast<long>(digits.size()))));
    whole.append(static_cast<std::size_t>(scaledPoint) - whole.size(), '0');
  }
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
  if (shown.size() > width && picture.decimals > 0 && whole.substr(0, integerLength) == "0") {
    shown.erase(shown.size() - static_cast<std::size_t>(picture.decimals) - 2, 1);
  }
  if (shown.size() > width) return overflow;
  return std::string(width - shown.size(), ' ') + shown;
}

}  // namespace koba::engine
