#include "kernel/numeric/rounding.hpp"

#include <cmath>

namespace koba {

double round2(double x) { return std::floor(x * 100 + 0.5) / 100; }
double round3(double x) { return std::floor(x * 1000 + 0.5) / 1000; }
double round4(double x) { return std::floor(x * 10000 + 0.5) / 10000; }

}  // namespace koba
