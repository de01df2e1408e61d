#include "engine/chart/axis_scale.hpp"

#include <algorithm>
#include <cmath>

namespace koba::chart {

namespace {

// The decimals a step's multiples need: 2.5 needs 1, 0.05 needs 2, 500 none.
int decimalsOf(double step) {
  for (int decimals = 0; decimals < 12; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::fabs(scaled - std::round(scaled)) < 1e-9 * scaled) return decimals;
  }
  return 12;
}

}  // namespace

AxisScale axisScale(double lowest, double highest, int steps, int figureDecimals) {
  if (!(highest > lowest)) {
    // One value alone: a range around it, so that it shows in the middle.
    const double half = lowest == 0 ? 1 : std::fabs(lowest) * 0.5;
    lowest -= half;
    highest += half;
  }
  steps = std::max(1, steps);
  const double rough = (highest - lowest) / steps;
  // From a step a little below the rough one upwards, the first three that
  // fit; of those the one that wastes the least of the axis, the finer on a tie.
  double power = std::pow(10.0, std::floor(std::log10(rough)) - 1);
  AxisScale scale;
  int fitting = 0;
  for (; fitting < 3; power *= 10) {
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
      const double step = power * factor;
      const bool tooFine = decimalsOf(step) > std::max(0, figureDecimals) && (step < 1 || factor == 2.5);
      const double low = std::floor(lowest / step + 1e-9) * step;
      const double high = std::ceil(highest / step - 1e-9) * step;
      if (tooFine || (high - low) / step > steps + 1e-9 || fitting == 3) continue;
      if (fitting == 0 || high - low < scale.high - scale.low - 1e-9 * step) {
        scale.step = step;
        scale.low = low;
        scale.high = high > low ? high : low + step;
      }
      ++fitting;
    }
  }
  scale.decimals = std::min(decimalsOf(scale.step), std::max(0, figureDecimals));
  const int count = static_cast<int>(std::lround((scale.high - scale.low) / scale.step));
  for (int i = 0; i <= count; ++i) scale.ticks.push_back(scale.low + i * scale.step);
  return scale;
}

}  // namespace koba::chart
