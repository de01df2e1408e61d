#include "kernel/numeric/rounding.hpp"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "kernel/numeric/decimal_digits.hpp"

namespace koba {
namespace {

// Adds one to the decimal digits [first, last); true when they were all
// nines, now zeros, so that a "1" must go in front.
bool increment(char* first, char* last) {
  for (char* p = last; p != first;) {
    if (*--p != '9') {
      ++*p;
      return false;
    }
    *p = '0';
  }
  return true;
}

// The figure's 16 digits rounded, half up, to 15, without allocating. When
// the shortest digits that read back are 15 or fewer they are that figure:
// within half a unit in the last place of the double, they lie at most one
// unit of the 16th digit from its 16-digit rounding, which rounds back to them.
DecimalDigits figureDecimalDigits(double magnitude) {
  const DecimalDigits shortest = shortestDigits(magnitude);
  if (shortest.count <= kExactDecimalDigits && magnitude >= DBL_MIN) return shortest;
  DecimalDigits d = leadingDigits(magnitude, shortest, kScreenDigits);
  if (d.count > kExactDecimalDigits) {
    const bool up = d.digits[kExactDecimalDigits] >= '5';
    d.count = kExactDecimalDigits;
    if (up && increment(d.digits.data(), d.digits.data() + d.count)) {
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    }
    while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  }
  return d;
}

}  // namespace

std::size_t writeRoundedDigits(double magnitude, int decimals, char* out) {
  assert(std::isfinite(magnitude) && magnitude >= 0);
  if (magnitude == 0) {
    *out = '0';
    return 1;
  }
  const DecimalDigits d = figureDecimalDigits(magnitude);
  const int kept = d.exponent + 1 + decimals;  // digits left of the rounding point
  if (kept >= d.count) {
    char* end = std::copy_n(d.digits.begin(), d.count, out);
    return static_cast<std::size_t>(std::fill_n(end, kept - d.count, '0') - out);
  }
  if (kept < 0) {
    *out = '0';
    return 1;
  }
  std::copy_n(d.digits.begin(), kept, out);
  std::size_t count = static_cast<std::size_t>(kept);
  if (d.digits[static_cast<std::size_t>(kept)] >= '5' && increment(out, out + count)) {
    out[0] = '1';
    std::fill_n(out + 1, count, '0');
    ++count;
  }
  if (count == 0) {
    *out = '0';
    return 1;
  }
  return count;
}

std::string roundedDigits(double magnitude, int decimals) {
  assert(std::isfinite(magnitude) && magnitude >= 0);
  // The integer digits of the largest double and the decimals, and one more.
  std::string digits(static_cast<std::size_t>(std::max(0, decimals)) + 312, '\0');
  digits.resize(writeRoundedDigits(magnitude, decimals, digits.data()));
  return digits;
}

double roundToDecimals(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  std::string text = roundedDigits(std::fabs(value), decimals);
  if (text == "0") return 0;
  text += "e-" + std::to_string(decimals);
  double figure = 0;
  // A figure past the largest double (a value near it rounded up) reads as infinite.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), figure);
  assert(end == text.data() + text.size());
  if (error == std::errc::result_out_of_range) figure = HUGE_VAL;
  return value < 0 ? -figure : figure;
}

double round2(double x) { return roundToDecimals(x, 2); }
double round3(double x) { return roundToDecimals(x, 3); }
double round4(double x) { return roundToDecimals(x, 4); }

}  // namespace koba
