/*
 * Draws the net present value of the stream over a grid of rates per period and finds where it
 * crosses zero. One pass fills the grid; the same values then feed the curve, which leaves out the
 * outliers, and the zero finder, which sees them all. Rates stay fractions through the
 * calculations and are multiplied by 100 as they go into the chart.
 */
#include "programs/rate_of_return/unequal_yield_chart.hpp"

#include <cmath>

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/numeric/rows_in_use.hpp"

namespace koba {
namespace {

double netPresentValue(const UnequalYieldInputs& inputs, double periodRate) {
  return paymentsPresentValue(inputs, periodRate) - inputs.presentValue;
}

// With a ceiling of 200 % a step is 0.01: step 0 gives -0.5, step 50 gives 0 and step 250 gives 2.
double rateAt(int step) {
  return kLowestChartedRate + (kMostRatePerPeriod - kLowestChartedRate) * step / kNpvChartSteps;
}

// Values beyond this are left off the chart: near -50 % a long stream's
// present value runs to powers of two, which would flatten every crossing.
double largestCharted(const UnequalYieldInputs& inputs) {
  double total = std::fabs(inputs.presentValue);
  for (double payment : inputs.payments.first(rowsInUse(inputs.periods, inputs.payments.size()))) {
    total += std::fabs(payment);
  }
  // PV 1000 with payments of 600 and 600 gives a bound of 4400. At rates of 0 and above
  // discounting enlarges no payment, so a value stays within half the bound; only negative rates
  // can push one past it.
  return 2 * total;
}

// The net present value at every charted rate (a fraction per period).
std::vector<ChartPoint> valuesAtEachRate(const UnequalYieldInputs& inputs) {
  std::vector<ChartPoint> values;
  for (int step = 0; step <= kNpvChartSteps; ++step)
    values.push_back({rateAt(step), netPresentValue(inputs, rateAt(step))});
  return values;
}

// Each sign change between two neighbouring rates, halved down to its zero.
std::vector<double> zerosBetween(const UnequalYieldInputs& inputs, const std::vector<ChartPoint>& values) {
  std::vector<double> zeros;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A grid rate that is itself a zero is recorded once here; the intervals on both sides of it
    // are skipped below, so halving does not report it again.
    if (values[i].y == 0) zeros.push_back(values[i].x);
    // The size test must come first, since the last point has no right neighbour to read.
    if (i + 1 == values.size() || values[i].y == 0 || values[i + 1].y == 0) continue;
    const bool lowIsNegative = values[i].y < 0;
    if (lowIsNegative == (values[i + 1].y < 0)) continue;
    double low = values[i].x;
    double high = values[i + 1].x;
    // The low end keeps the sign of the left grid point and the high end the opposite one, so the
    // crossing stays between them. An interval of 0.01 takes 37 halvings.
    while (high - low > 1e-13) {
      const double middle = (low + high) / 2;
      ((netPresentValue(inputs, middle) < 0) == lowIsNegative ? low : high) = middle;
    }
    zeros.push_back((low + high) / 2);
  }
  return zeros;
}

}  // namespace

std::vector<double> netPresentValueZeros(const UnequalYieldInputs& inputs) {
  return zerosBetween(inputs, valuesAtEachRate(inputs));
}

ChartNotice unequalYieldChart(const UnequalYieldInputs& inputs, const ReturnResults& shown) {
  ChartNotice chart{
      .title = "RATE OF RETURN OF UNEQUAL PAYMENTS",
      .entries = {chartEntry("PV", "#########.##", inputs.presentValue),
                  chartEntry("Periods Per Year", "#####", inputs.periodsPerYear),
                  chartEntry("Years", "#####.###", inputs.years),
                  chartEntry("Effective Annual Yield %", "####.###", shown.annualReturnPercent)},
      .about = {"The net present value of the payments less PV for rates per period from",
                "-50 % to 200 %, the highest the search tries, each by the present value",
                "the search itself uses. A yield is a rate where the curve crosses 0:",
                "  zero   every rate where it does; payments that change sign more than",
                "         once can give more than one;",
                "  found  the rate per period the search found, going down from 200 %:",
                "         the highest crossing, truncated to the figures shown. The form",
                "         shows it as an effective annual yield.", kChartKeysLine},
      .x = {.name = "Rate per period, %", .decimals = 3},
      .y = {.name = "Net present value", .decimals = 2},
      .series = {{.style = ChartSeries::Style::Line, .name = "Net present value", .points = {}},
                 {.style = ChartSeries::Style::Line, .name = "Zero", .points = {}}},
      .marks = {},
  };
  const double largest = largestCharted(inputs);
  const std::vector<ChartPoint> values = valuesAtEachRate(inputs);
  for (const ChartPoint& value : values) {
    if (std::isfinite(value.y) && std::fabs(value.y) <= largest)
      chart.series[0].points.push_back({value.x * 100, value.y});
  }
  chart.series[1].points = {{kLowestChartedRate * 100, 0}, {kMostRatePerPeriod * 100, 0}};
  for (double zero : zerosBetween(inputs, values))
    chart.marks.push_back({.at = {zero * 100, 0}, .name = "zero"});
  // The found rate is truncated, so its mark stands at its own net present value, which can lie
  // slightly off the zero line.
  chart.marks.push_back(
      {.at = {shown.periodRate * 100, netPresentValue(inputs, shown.periodRate)}, .name = "found"});
  return chart;
}

}  // namespace koba
