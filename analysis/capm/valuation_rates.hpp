#pragma once
// The rate test of both dividend growth models: a share is worth a finite sum
// of growing dividends only when they are discounted at a rate above their
// growth. The forms make the test whenever a rate is entered.

#include <string_view>

namespace koba {

inline constexpr std::string_view kRateNotAboveGrowth =
    "The required rate of return <= expected growth rate.  Can not calculate.";

// Both rates in percent; the comparison is exact.
inline bool requiredRateAboveGrowth(double requiredPercent, double growthPercent) {
  return requiredPercent > growthPercent;
}

// What a computation tells the user to check when the rates are equal.
inline constexpr std::string_view kRatesEqual = "THE REQUIRED RATE EQUALS THE GROWTH RATE";
inline constexpr std::string_view kValueOutOfRange = "FIGURES TOO LARGE FOR A STOCK VALUE";

}  // namespace koba
