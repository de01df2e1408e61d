#include "programs/rate_of_return/unequal_yield_chart.hpp"

#include <cmath>

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/numeric/rows_in_use.hpp"

namespace koba {
namespace {

double netPresentValue(const UnequalYieldInputs& inputs, double periodRate) {
  return paymentsPresentValue(inputs, periodRate) - inputs.presentValue;
}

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
  return 2 * total;
}

}  // namespace

std::vector<double> netPresentValueZeros(const UnequalYieldInputs& inputs) {
  std::vector<double> zeros;
  for (int step = 0; step < kNpvChartSteps; ++step) {
    double low = rateAt(step);
    double high = rateAt(step + 1);
    const double atLow = netPresentValue(inputs, low);
    const double atHigh = netPresentValue(inputs, high);
    if (atLow == 0) zeros.push_back(low);
    if (atLow == 0 || atHigh == 0 || (atLow < 0) == (atHigh < 0)) continue;
    for (int halving = 0; halving < 80 && high - low > 1e-13; ++halving) {
      const double middle = (low + high) / 2;
      ((netPresentValue(inputs, middle) < 0) == (atLow < 0) ? low : high) = middle;
    }
    zeros.push_back((low + high) / 2);
  }
  if (netPresentValue(inputs, rateAt(kNpvChartSteps)) == 0) zeros.push_back(rateAt(kNpvChartSteps));
  return zeros;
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
                "         shows it as an effective annual yield.",
                "F9 prints the chart, Esc goes back to the form."},
      .x = {.name = "Rate per period, %", .decimals = 3},
      .y = {.name = "Net present value", .decimals = 2},
      .series = {{.style = ChartSeries::Style::Line, .name = "Net present value", .points = {}},
                 {.style = ChartSeries::Style::Line, .name = "Zero", .points = {}}},
      .marks = {},
  };
  const double largest = largestCharted(inputs);
  for (int step = 0; step <= kNpvChartSteps; ++step) {
    const double rate = rateAt(step);
    const double value = netPresentValue(inputs, rate);
    if (std::isfinite(value) && std::fabs(value) <= largest) chart.series[0].points.push_back({rate * 100, value});
  }
  chart.series[1].points = {{kLowestChartedRate * 100, 0}, {kMostRatePerPeriod * 100, 0}};
  for (double zero : netPresentValueZeros(inputs)) chart.marks.push_back({.at = {zero * 100, 0}, .name = "zero"});
  chart.marks.push_back(
      {.at = {shown.periodRate * 100, netPresentValue(inputs, shown.periodRate)}, .name = "found"});
  return chart;
}

}  // namespace koba
