#include "kernel/engine_link/number_text.hpp"

#include "engine_contract/number_grammar.hpp"
#include "engine_contract/trim_blanks.hpp"
#include "kernel/numeric/decimal_digits.hpp"
#include "kernel/numeric/significant_digits.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace koba {
namespace {

int plainDigitPlaces(const DecimalDigits& d) {
  if (d.exponent >= 0) return std::max(d.count, d.exponent + 1);
  return -d.exponent - 1 + d.count;
}

// Writes the plain notation at `out`; returns its length.
std::size_t writePlain(const DecimalDigits& d, char* out) {
  char* p = out;
  const std::string_view digits = d.text();
  if (d.exponent < 0) {
    *p++ = '.';
    p = std::fill_n(p, -d.exponent - 1, '0');
    return static_cast<std::size_t>(std::copy(digits.begin(), digits.end(), p) - out);
  }
  const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
  if (digits.size() <= integerDigits) {
    p = std::copy(digits.begin(), digits.end(), p);
    return static_cast<std::size_t>(std::fill_n(p, integerDigits - digits.size(), '0') - out);
  }
  p = std::copy_n(digits.begin(), integerDigits, p);
  *p++ = '.';
  return static_cast<std::size_t>(
      std::copy(digits.begin() + static_cast<long>(integerDigits), digits.end(), p) - out);
}

// The mantissa by the same rules, "D", the exponent's sign and at least two digits.
std::size_t writeExponent(const DecimalDigits& d, char* out) {
  char* p = out;
  *p++ = d.digits[0];
  if (d.count > 1) {
    *p++ = '.';
    p = std::copy(d.digits.begin() + 1, d.digits.begin() + d.count, p);
  }
  *p++ = 'D';
  *p++ = d.exponent < 0 ? '-' : '+';
  const int power = std::abs(d.exponent);
  if (power < 10) *p++ = '0';
  return static_cast<std::size_t>(std::to_chars(p, p + 4, power).ptr - out);
}

// Whether digits and exponent stand for a value a double holds.
bool readsAsDouble(const DecimalDigits& d) {
  char text[32];
  char* p = std::copy(d.digits.begin(), d.digits.begin() + d.count, text);
  *p++ = 'e';
  p = std::to_chars(p, text + sizeof text, d.exponent - (d.count - 1)).ptr;
  double value = 0;
  return std::from_chars(text, p, value).ec == std::errc();
}

// The screen form of a magnitude: the shortest digits that read back as the
// same double when there are at most 16 of them, else 16 rounded digits. So a
// rounded result goes out as it was meant (round3 of 8.421 as "8.421", not as
// "8.420999999999999", the 16 digits of its binary value), and a field the
// user passes over untouched answers with that same double.
DecimalDigits screenDigits(double magnitude) {
  const DecimalDigits shortest = shortestDigits(magnitude);
  if (shortest.count <= kScreenDigits) return shortest;
  const DecimalDigits rounded = leadingDigits(magnitude, shortest, kScreenDigits);
  // Only a value near the largest double can round past it.
  constexpr int kLargestExponent = 308;
  if (rounded.exponent < kLargestExponent || readsAsDouble(rounded)) return rounded;
  // Rounding up carried the value past the largest double (DBL_MAX would go
  // out as 1.797693134862316D+308, which reads as nothing and leaves a field
  // passed over asked again forever): cut the digits to 16 instead.
  DecimalDigits cut = shortest;
  cut.count = kScreenDigits;
  while (cut.count > 1 && cut.digits[static_cast<std::size_t>(cut.count - 1)] == '0') --cut.count;
  return cut;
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
    converted.magnitude =
        first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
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
  char text[48];
  std::size_t length = 0;
  text[length++] = value < 0 ? '-' : ' ';
  if (std::isfinite(value)) {
    const DecimalDigits d = screenDigits(std::fabs(value));
    length +=
        plainDigitPlaces(d) > kScreenDigits ? writeExponent(d, text + length) : writePlain(d, text + length);
  } else {
    const std::string_view name = std::isnan(value) ? "NAN" : "INF";
    length = static_cast<std::size_t>(std::copy(name.begin(), name.end(), text + length) - text);
  }
  text[length++] = ' ';
  return std::string(text, length);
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
