#include "kernel/numeric/decimal_digits.hpp"

#include <cassert>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace koba {
namespace {

// Reads to_chars' scientific form, "d.ddde-xx" or "de+xx".
DecimalDigits fromScientific(const char* text, const char* end) {
  DecimalDigits d;
  const char* p = text;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') d.digits[static_cast<std::size_t>(d.count++)] = *p;
  }
  const char* exponent = p + 1;
  if (exponent != end && *exponent == '+') ++exponent;
  std::from_chars(exponent, end, d.exponent);
  while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  return d;
}

DecimalDigits exactDigits(double magnitude, int count) {
  char buffer[48];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, count - 1);
  assert(written.ec == std::errc());
  return fromScientific(buffer, written.ptr);
}

// The shortest digits cut to `count`, the dropped part rounded half up: the
// same as rounding the binary value whenever the dropped part is not a lone 5.
DecimalDigits cutAndRound(const DecimalDigits& shortest, int count) {
  DecimalDigits d = shortest;
  const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
  d.count = count;
  if (up) {
    int i = count - 1;
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
      d.digits[static_cast<std::size_t>(i)] = '0';
    if (i < 0) {
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
      return d;
    }
    ++d.digits[static_cast<std::size_t>(i)];
  }
  while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  return d;
}

}  // namespace

DecimalDigits shortestDigits(double magnitude) {
  assert(std::isfinite(magnitude) && magnitude > 0);
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  assert(written.ec == std::errc());
  return fromScientific(buffer, written.ptr);
}

// Why the shortest digits serve: they lie within half a unit in the last place
// of the double from its binary value, and the double's neighbours are
// outside. With at most 15 of them, that is closer than half a step of the
// 15-digit grid, so they are the rounding. With more, a rounding point
// between them and the binary value would itself be a shorter text inside the
// interval that reads back as the double, so it is not there, unless the
// shortest digits are the rounding point itself (a lone 5 dropped).
DecimalDigits leadingDigits(double magnitude, const DecimalDigits& shortest, int count) {
  assert(count >= 1 && count <= 17);
  constexpr int kGridBelowUlp = 15;
  if (magnitude < DBL_MIN) return exactDigits(magnitude, count);
  if (shortest.count <= count) {
    return count <= kGridBelowUlp ? shortest : exactDigits(magnitude, count);
  }
  const bool loneFive =
      shortest.count == count + 1 && shortest.digits[static_cast<std::size_t>(count)] == '5';
  return loneFive ? exactDigits(magnitude, count) : cutAndRound(shortest, count);
}

DecimalDigits leadingDigits(double magnitude, int count) {
  return leadingDigits(magnitude, shortestDigits(magnitude), count);
}

}  // namespace koba
