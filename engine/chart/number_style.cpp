#include "engine/chart/number_style.hpp"

#include <cmath>
#include <cstdio>

namespace koba::chart {

std::string groupedNumber(double value, int decimals) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(value));
  std::string plain = digits;
  const bool zero = plain.find_first_not_of("0.") == std::string::npos;
  const auto point = plain.find('.');
  const std::size_t whole = point == std::string::npos ? plain.size() : point;
  std::string grouped;
  for (std::size_t i = 0; i < whole; ++i) {
    if (i > 0 && (whole - i) % 3 == 0) grouped += ',';
    grouped += plain[i];
  }
  grouped += plain.substr(whole);
  return (value < 0 && !zero ? "-" : "") + grouped;
}

}  // namespace koba::chart
