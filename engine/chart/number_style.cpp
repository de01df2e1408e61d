#include "engine/chart/number_style.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace koba::chart {
namespace {

constexpr int kFigureDigits = 15;

// The magnitude with `decimals` decimals, by the rule the reports and the form
// fields round with: its first 15 significant digits, then half up at the
// decimals (1.125 in two decimals reads 1.13, where printf's ties to even
// would give 1.12).
std::string fixedPoint(double magnitude, int decimals) {
  // No digits to round: "inf" or "nan", as printf writes them.
  if (!std::isfinite(magnitude)) return std::isinf(magnitude) ? "inf" : "nan";
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.*e", kFigureDigits - 1, magnitude);
  std::string digits(1, scientific[0]);
  digits.append(scientific + 2, kFigureDigits - 1);
  const int exponent = std::atoi(scientific + 2 + kFigureDigits);  // past the "e"
  // The digits before the rounding point: those of the whole number times 10^decimals.
  const int kept = exponent + 1 + decimals;
  std::string whole;
  if (kept >= kFigureDigits) {
    whole = digits + std::string(static_cast<std::size_t>(kept - kFigureDigits), '0');
  } else if (kept >= 0) {
    // At most 15 digits: a whole number of 64 bits holds them and the carry.
    const auto count = static_cast<std::size_t>(kept);
    const unsigned long long keptDigits = count == 0 ? 0 : std::stoull(digits.substr(0, count));
    whole = std::to_string(keptDigits + (digits[count] >= '5' ? 1 : 0));
  }
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  const auto places = static_cast<std::size_t>(decimals);
  if (whole.size() <= places) whole.insert(0, places + 1 - whole.size(), '0');
  if (decimals > 0) whole.insert(whole.size() - places, ".");
  return whole;
}

}  // namespace

std::string groupedNumber(double value, int decimals) {
  const std::string plain = fixedPoint(std::fabs(value), decimals);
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
