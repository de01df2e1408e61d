/*
 * Tests a list of doubles for infinities and NaN; an empty list passes.
 */
#include "kernel/numeric/finite_results.hpp"

#include <algorithm>
#include <cmath>

namespace koba {

bool allFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace koba
