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

// The value rounded half away from zero to `count` significant digits, in exponent form.
std::string exponentForm(Scientific s, std::size_t count) {
  std::string digits = s.digits.substr(0, count);
  if (s.digits.size() > count && s.digits[count] >= '5') {
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
    if (at == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++s.exponent;
    } else {
      ++digits[at - 1];
    }
  }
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
  const Scientific s = scientific(text);
  const auto width = static_cast<std::size_t>(picture.width);
  for (std::size_t count = s.digits.size(); count >= 1; --count) {
    const std::string form = exponentForm(s, count);
    if (form.size() <= width) return std::string(width - form.size(), ' ') + form;
  }
  return shown;
}

}  // namespace koba::engine
