/*
 * Turns leadingDigits' fixed-array result into an owning string and exponent.
 */
#include "kernel/numeric/significant_digits.hpp"

#include <cassert>
#include <cmath>

#include "kernel/numeric/decimal_digits.hpp"

namespace koba {

SignificantDigits significantDigits(double magnitude, int count) {
  assert(std::isfinite(magnitude) && magnitude > 0 && count >= 1 && count <= 17);
  const DecimalDigits d = leadingDigits(magnitude, count);
  // text() only views the local d, so its characters are copied.
  return {std::string(d.text()), d.exponent};
}

}  // namespace koba
