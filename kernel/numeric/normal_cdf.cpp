#include "kernel/numeric/normal_cdf.hpp"

#include <cmath>

namespace koba {

double normalCdf(double x) {
  const double z = std::fabs(x);
  const double t = 1 / (1 + 0.33267 * z);
  const double poly = 0.4361836 * t - 0.1201676 * t * t + 0.937298 * t * t * t;
  // 0.3989423 is 1 / sqrt(2 pi) to the digits the approximation was fitted with.
  const double density = 0.3989423 * std::exp(-z * z * 0.5);
  const double upper = 1 - density * poly;
  return x < 0 ? 1 - upper : upper;
}

}  // namespace koba
