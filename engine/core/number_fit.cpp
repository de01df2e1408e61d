#include "engine/core/number_fit.hpp"

#include <algorithm>

#include "engine/core/number_text.hpp"

namespace koba::engine {
namespace {

bool overflows(const std::string& shown) { return shown.find_first_not_of('*') == std::string::npos; }

// The value as significant digits d1 d2 ... and the power of ten of d1.
struct Scientific {
  bool negative = false;
  std::string digits;
  long exponent = 0;
};

Scientific scientific(std::string_view text) {
  Scientific s;
  s.negative = text.starts_with('-');
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  long integerDigits = 0;
  bool beforePoint = true;
  std::size_t at = 0;
  for (; at < text.size() && !isExponentMark(text[at]); ++at) {
    if (text[at] == '.') {
      beforePoint = false;
      continue;
    }
    if (s.digits.empty() && text[at] == '0') {
      if (!beforePoint) --integerDigits;
      continue;
    }
    s.digits += text[at];
    if (beforePoint) ++integerDigits;
  }
  long power = 0;
  if (at < text.size()) {
    std::string_view exponent = text.substr(at + 1);
    const bool negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+')) exponent.remove_prefix(1);
    for (char digit : exponent) power = std::min(100000L, power * 10 + (digit - '0'));
    if (negative) power = -power;
  }
  s.exponent = integerDigits - 1 + power;
  return s;
}

// The value rounded half away from zero to `count` significant digits.
Scientific rounded(Scientific s, std::size_t count) {
  if (s.digits.size() <= count) return s;
  const bool up = s.digits[count] >= '5';
  s.digits.resize(count);
  if (!up) return s;
  std::size_t at = count;
  while (at > 0 && s.digits[at - 1] == '9') s.digits[--at] = '0';
  if (at == 0) {
    s.digits.insert(s.digits.begin(), '1');
    s.digits.pop_back();
    ++s.exponent;
  } else {
    ++s.digits[at - 1];
  }
  return s;
}

// The value rounded to `count` significant digits, in exponent form.
std::string exponentForm(const Scientific& value, std::size_t count) {
  const Scientific s = rounded(value, count);
  std::string digits = s.digits;
  digits.erase(std::max<std::size_t>(1, digits.find_last_not_of('0') + 1));
  std::string shown = s.negative ? "-" : "";
  shown += digits.front();
  if (digits.size() > 1) {
    shown += '.';
    shown.append(digits, 1);
  }
  shown += s.exponent < 0 ? "E-" : "E+";
  shown += std::to_string(s.exponent < 0 ? -s.exponent : s.exponent);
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
  const Scientific s = rounded(scientific(text), 15);
  const auto width = static_cast<std::size_t>(picture.width);
  for (std::size_t count = s.digits.size(); count >= 1; --count) {
    const std::string form = exponentForm(s, count);
    if (form.size() <= width) return std::string(width - form.size(), ' ') + form;
  }
  return shown;
}

}  // namespace koba::engine
