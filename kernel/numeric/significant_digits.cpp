#include "kernel/numeric/significant_digits.hpp"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace koba {

SignificantDigits significantDigits(double magnitude, int count) {
  assert(std::isfinite(magnitude) && magnitude > 0 && count >= 1 && count <= 17);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
  const std::string_view text(buffer);
  const std::size_t e = text.find('e');
  // "d.ddde+xx", or "de+xx" for a single digit.
  std::string digits(text.substr(0, 1));
  if (count > 1) digits += text.substr(2, e - 2);
  SignificantDigits result{std::move(digits),
                           std::atoi(buffer + e + 1)};
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  return result;
}

}  // namespace koba
