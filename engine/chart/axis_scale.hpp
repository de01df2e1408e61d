#pragma once
// The range an axis shows and its ticks: a step of 1, 2, 2.5 or 5 times a
// power of ten that spans the figures in at most `steps` steps, among the
// finest such the one whose whole steps overshoot the figures least. The tick labels carry as many decimals
// as the step needs; a step that would need more than the figures themselves show is not taken.

#include <string>
#include <vector>

namespace koba::chart {

struct AxisScale {
  double low = 0;
  double high = 1;
  double step = 1;
  int decimals = 0;  // of the tick labels
  std::vector<double> ticks;

  // Where value lies from low (0) to high (1).
  double fraction(double value) const { return (value - low) / (high - low); }
};

// figureDecimals: the decimals the form shows for these figures.
AxisScale axisScale(double lowest, double highest, int steps, int figureDecimals);

}  // namespace koba::chart
