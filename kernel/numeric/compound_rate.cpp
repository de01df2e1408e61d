/*
 * Compounds through logarithms, so a period rate below -1 gives NaN.
 */
#include "kernel/numeric/compound_rate.hpp"

#include <cmath>

namespace koba {

double effectiveAnnualRate(double periodRate, double periodsPerYear) {
  return std::expm1(periodsPerYear * std::log1p(periodRate));
}

}  // namespace koba
