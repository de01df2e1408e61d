#include "kernel/numeric/rounding.hpp"

#include <cassert>
#include <charconv>
#include <cmath>

namespace koba {
namespace {

// Adds one to a string of decimal digits; true when it grew a digit ("99" to "100").
bool increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

}  // namespace

SignificantDigits figureDigits(double magnitude) {
  SignificantDigits d = significantDigits(magnitude, kScreenDigits);
  if (static_cast<int>(d.digits.size()) > kExactDecimalDigits) {
    const bool up = d.digits[kExactDecimalDigits] >= '5';
    d.digits.resize(kExactDecimalDigits);
    if (up && increment(d.digits)) ++d.exponent;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
  }
  return d;
}

std::string roundedDigits(double magnitude, int decimals) {
  assert(std::isfinite(magnitude) && magnitude >= 0);
  if (magnitude == 0) return "0";
  const SignificantDigits d = figureDigits(magnitude);
  const int kept = d.exponent + 1 + decimals;  // digits left of the rounding point
  const int available = static_cast<int>(d.digits.size());
  if (kept >= available) return d.digits + std::string(kept - available, '0');
  if (kept < 0) return "0";
  std::string digits = d.digits.substr(0, kept);
  if (d.digits[kept] >= '5') increment(digits);
  return digits.empty() ? "0" : digits;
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
