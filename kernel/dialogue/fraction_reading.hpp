#pragma once
// A field that holds a fraction (0.05 for 5 %) where the value typed reads
// like a percent figure: nothing is refused and the arithmetic stays as it
// is, but a MESSAGE says how the value was read ("R IS A FRACTION: 10 MEANS
// 1000 % A YEAR"), until a value that does not read so clears it.

#include <functional>
#include <string>

#include "kernel/engine_link/engine_link.hpp"

namespace koba {

struct FractionReading {
  std::string what;                // how the message names the field: "R", "THE DEVIATION"
  double readsAsPercentAbove = 1;  // values above this look like percent figures
  std::string per{};               // after the percent: " A YEAR", or nothing
};

// For a FormField's afterStore: the MESSAGE when *value is above the limit.
std::function<void()> fractionReading(EngineLink& link, const double& value, FractionReading reading);

}  // namespace koba
