#include "kernel/engine_link/number_text.hpp"

#include "engine_contract/number_grammar.hpp"
#include "engine_contract/trim_blanks.hpp"
#include "kernel/numeric/significant_digits.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace koba {
namespace {

int plainDigitPlaces(const SignificantDigits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= 0) return std::max(count, d.exponent + 1);
  return -d.exponent - 1 + count;
}

// Built by appending: GCC 12 at -O3 misreports "literal" + string as an
// overlapping copy (-Wrestrict).
std::string plainText(const SignificantDigits& d) {
  std::string text;
  if (d.exponent < 0) {
    text += '.';
    text.append(-d.exponent - 1, '0');
    text += d.digits;
    return text;
  }
  const std::size_t integerDigits = d.exponent + 1;
  if (d.digits.size() <= integerDigits) {
    text = d.digits;
    text.append(integerDigits - d.digits.size(), '0');
    return text;
  }
  text.assign(d.digits, 0, integerDigits);
  text += '.';
  text.append(d.digits, integerDigits);
  return text;
}

// Whether digits and exponent stand for a value a double holds.
bool readsAsDouble(const SignificantDigits& d) {
  std::string text(1, d.digits.front());
  text += '.';
  text.append(d.digits, 1);
  text += 'e';
  text += std::to_string(d.exponent);
  double value = 0;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

// The screen form of a magnitude: the shortest digits that read back as the
// same double when there are at most 16 of them, else 16 rounded digits. So a
// rounded result goes out as it was meant (round3 of 8.421 as "8.421", not as
// "8.420999999999999", the 16 digits of its binary value), and a field the
// user passes over untouched answers with that same double.
SignificantDigits screenDigits(double magnitude) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits(text.substr(0, 1));
  if (e > 1) digits += text.substr(2, e - 2);
  int exponent = 0;
  const char* exponentStart = text.data() + e + 1;
  if (*exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, written.ptr, exponent);
  if (digits.size() <= static_cast<std::size_t>(kScreenDigits)) return {std::move(digits), exponent};
  SignificantDigits rounded = significantDigits(magnitude, kScreenDigits);
  if (readsAsDouble(rounded)) return rounded;
  // Rounding up carried the value past the largest double (DBL_MAX would go
  // out as 1.797693134862316D+308, which reads as nothing and leaves a field
  // passed over asked again forever): cut the digits to 16 instead.
  digits.resize(kScreenDigits);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {std::move(digits), exponent};
}

std::string exponentText(const SignificantDigits& d) {
  std::string text(1, d.digits.front());
  if (d.digits.size() > 1) {
    text += '.';
    text.append(d.digits, 1);
  }
  text += d.exponent < 0 ? "D-" : "D+";
  const std::string exponentDigits = std::to_string(std::abs(d.exponent));
  if (exponentDigits.size() < 2) text += '0';
  text += exponentDigits;
  return text;
}

// A reply of the number grammar in the form from_chars reads (no "+", "e" for
// the exponent mark), and the power of ten of its first significant digit,
// which tells an underflow from an overflow when from_chars finds the value
// out of range.
struct ConvertibleNumber {
  std::string text;
  long magnitude = 0;
};

ConvertibleNumber convertible(std::string_view number) {
  ConvertibleNumber converted;
  const std::size_t mark =
      static_cast<std::size_t>(std::find_if(number.begin(), number.end(), isExponentMark) - number.begin());
  const std::string_view mantissa = number.substr(0, mark);
  for (char c : mantissa) {
    if (c != '+') converted.text += c;
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first != std::string_view::npos) {
    converted.magnitude = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
  }
  if (mark < number.size()) {
    std::string_view exponent = number.substr(mark + 1);
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
    converted.text += negative ? "e-" : "e";
    converted.text += exponent;
    // Saturating: an exponent this large is out of range whatever its digits.
    constexpr long kExponentLimit = 1'000'000;
    long power = 0;
    for (char c : exponent) power = std::min(kExponentLimit, power * 10 + (c - '0'));
    converted.magnitude += negative ? -power : power;
  }
  return converted;
}

}  // namespace

std::string indexText(long long number) {
  if (number < 0) return std::to_string(number);
  std::string text(1, ' ');
  text += std::to_string(number);
  return text;
}

std::string valueText(double value) {
  if (value == 0) return " 0 ";
  std::string text(1, value < 0 ? '-' : ' ');
  if (std::isfinite(value)) {
    const SignificantDigits d = screenDigits(std::fabs(value));
    text += plainDigitPlaces(d) > kScreenDigits ? exponentText(d) : plainText(d);
  } else {
    text += std::isnan(value) ? "NAN" : "INF";
  }
  text += ' ';
  return text;
}

std::optional<double> parseNumberReply(std::string_view line) {
  const std::string_view text = trimBlanks(line);
  if (text.empty()) return 0.0;
  if (!isNumberText(text)) return std::nullopt;
  const ConvertibleNumber number = convertible(text);
  double value = 0;
  const char* end = number.text.data() + number.text.size();
  const auto [stop, error] = std::from_chars(number.text.data(), end, value);
  assert(stop == end);
  if (error == std::errc::result_out_of_range) {
    if (number.magnitude < 0) return 0.0;
    return std::nullopt;
  }
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace koba
