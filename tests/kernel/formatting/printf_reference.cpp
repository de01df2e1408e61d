/*
 * Turns a double into screen text or a mask field by way of a digit string and the power of ten of
 * its first digit. Screen text uses the shortest digits that read back as the value, cut to 16,
 * and then a plain or an exponent layout. Mask fields round to 15 digits first, then to the
 * field's decimals, and are padded or marked last. Sign, zero and non-finite values are settled in
 * the two public text functions, so the helpers see finite magnitudes.
 */
#include "tests/kernel/formatting/printf_reference.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace koba::reference {
namespace {

constexpr int kScreenDigits = 16;
constexpr int kReportDigits = 15;  // a printed figure's digits

// Counts the digits plain notation would write, including filler zeros: 1e15 needs 16, 1e16 needs
// 17, and .0625 needs 4.
int plainDigitPlaces(const Digits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= 0) return std::max(count, d.exponent + 1);
  return -d.exponent - 1 + count;
}

// Writes no zero before the point: digits 625 with exponent -2 give .0625. Digits 125 with
// exponent 1 give 12.5, and 15 with exponent 3 give 1500.
std::string plainText(const Digits& d) {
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

// Fails when rounding up has passed the largest double, as 1.797693134862316e308 does.
bool readsAsDouble(const Digits& d) {
  std::string text(1, d.digits.front());
  text += '.';
  text.append(d.digits, 1);
  text += 'e';
  text += std::to_string(d.exponent);
  double value = 0;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

Digits screenDigits(double magnitude) {
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits(text.substr(0, 1));
  // A single digit is written without a point, as in 1e+15, so there is nothing to skip or append.
  if (e > 1) digits += text.substr(2, e - 2);
  int exponent = 0;
  const char* exponentStart = text.data() + e + 1;
  // std::from_chars accepts a minus sign but no plus sign.
  if (*exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, written.ptr, exponent);
  if (digits.size() <= static_cast<std::size_t>(kScreenDigits)) return {std::move(digits), exponent};
  // Rounds the value itself, not its 17 shortest digits, so it is rounded only once. DBL_MAX would
  // round up out of range; its digits are cut to 1797693134862315 instead.
  Digits rounded = printfDigits(magnitude, kScreenDigits);
  if (readsAsDouble(rounded)) return rounded;
  digits.resize(kScreenDigits);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {std::move(digits), exponent};
}

std::string exponentText(const Digits& d) {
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

// The figure's 16 printed digits rounded, half up, to 15.
Digits figureDigits(double magnitude) {
  // Rounding twice is deliberate and can differ from asking printf for 15 digits. 9.995 prints as
  // 9.994999999999999, whose 16th digit then carries up to 9.995.
  Digits d = printfDigits(magnitude, kScreenDigits);
  if (static_cast<int>(d.digits.size()) > kReportDigits) {
    const bool up = d.digits[kReportDigits] >= '5';
    d.digits.resize(kReportDigits);
    if (up) {
      int i = kReportDigits - 1;
      for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
      if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
      } else {
        ++d.digits[i];
      }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
  }
  return d;
}

// Returns the magnitude times 10^decimals as a whole number, rounded half up on the decimal
// digits. With two decimals, 9.995 keeps 999, the next digit 5 carries through, and the result is
// 1000 for 10.00; 0.005 keeps no digits and rounds up to 1.
std::string scaledDigits(double magnitude, int decimals) {
  // Zero must leave here: stripping its trailing zeros in printfDigits() would leave no digits at
  // all.
  if (magnitude == 0) return "0";
  const Digits d = figureDigits(magnitude);
  const int kept = d.exponent + 1 + decimals;
  const int available = static_cast<int>(d.digits.size());
  if (kept >= available) return d.digits + std::string(kept - available, '0');
  if (kept < 0) return "0";
  std::string digits = d.digits.substr(0, kept);
  if (d.digits[kept] < '5') return digits.empty() ? "0" : digits;
  int position = kept - 1;
  for (; position >= 0 && digits[position] == '9'; --position) digits[position] = '0';
  if (position < 0) return "1" + digits;
  ++digits[position];
  return digits;
}

std::string groupThousands(std::string_view integerDigits) {
  std::string grouped;
  const std::size_t count = integerDigits.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(integerDigits[i]);
  }
  return grouped;
}

std::string fixedPointText(const MaskField& field, double magnitude) {
  std::string digits = scaledDigits(magnitude, field.decimals);
  // Guarantees one digit before the point: 1 with two decimals becomes 001, then 0.01.
  if (static_cast<int>(digits.size()) <= field.decimals) {
    digits.insert(0, field.decimals + 1 - digits.size(), '0');
  }
  // This view points into digits, which must stay unchanged until the text is complete.
  const std::string_view integerPart = std::string_view(digits).substr(0, digits.size() - field.decimals);
  std::string text = field.grouping ? groupThousands(integerPart) : std::string(integerPart);
  if (field.decimals > 0) {
    text += '.';
    text.append(digits, integerPart.size());
  }
  return text;
}

}  // namespace

Digits printfDigits(double magnitude, int count) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
  const std::string_view text(buffer);
  const std::size_t e = text.find('e');
  std::string digits(text.substr(0, 1));
  if (count > 1) digits += text.substr(2, e - 2);
  Digits result{std::move(digits), std::atoi(buffer + e + 1)};
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  return result;
}

std::string valueText(double value) {
  // Also catches -0.0, so zero never shows a minus sign.
  if (value == 0) return " 0 ";
  std::string text(1, value < 0 ? '-' : ' ');
  if (std::isfinite(value)) {
    const Digits d = screenDigits(std::fabs(value));
    text += plainDigitPlaces(d) > kScreenDigits ? exponentText(d) : plainText(d);
  } else {
    text += std::isnan(value) ? "NAN" : "INF";
  }
  text += ' ';
  return text;
}

std::string fillField(const MaskField& field, double value) {
  std::string text;
  if (std::isfinite(value)) {
    text = fixedPointText(field, std::fabs(value));
    // A figure that rounds to zero has no sign.
    if (value < 0 && text.find_first_not_of("0.,") != std::string::npos) text.insert(0, 1, '-');
  } else {
    text = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
  }
  // The sign counts towards the width. A text that is too long is kept whole behind a %, and
  // returning here keeps the subtraction below from wrapping.
  if (static_cast<int>(text.size()) > field.width) return "%" + text;
  return std::string(field.width - text.size(), ' ') + text;
}

}  // namespace koba::reference
