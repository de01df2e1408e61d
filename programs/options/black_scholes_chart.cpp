/*
 * Builds the option chart by running the form's own calculation over a range of stock prices while
 * E, R, T and sigma stay as entered. Each price that can be valued adds one point to four curves:
 * the call, the put and their two intrinsic values. The entries and the two marks come from the
 * result already shown, so values and shown must belong to the same calculation for the marks to
 * lie on the curves.
 */
#include "programs/options/black_scholes_chart.hpp"

#include <algorithm>
#include <cassert>

#include "kernel/dialogue/chart_offer.hpp"

namespace koba {

ChartNotice blackScholesChart(const OptionValues& values, const BlackScholesResults& shown) {
  assert(values.strikePrice > 0 && values.stockPrice > 0);
  ChartNotice chart{
      .title = "BLACK-SCHOLES OPTION PRICING",
      .entries = {chartEntry("S", "###.####", values.stockPrice),
                  chartEntry("E", "###.####", values.strikePrice),
                  chartEntry("R", "##.#####", values.riskFreeRate),
                  chartEntry("T", "####.###", values.yearsToExpiration),
                  chartEntry("SD", "##.#####", values.standardDeviation),
                  chartEntry("Call", "####.###", shown.callSide.call),
                  chartEntry("Put", "####.###", shown.put)},
      .about = {"The call and the put for stock prices S around the strike price E, the",
                "other entries as on the form, each valued as the form values them:",
                "  Call, Put          the Black-Scholes values;",
                "  Call, Put at expiry  their intrinsic values, S - E and E - S when above 0.",
                "The gap between a value and its intrinsic value is the option's time value;",
                "it is widest near S = E and shrinks with T and the standard deviation.",
                "  call, put  the values at the entered S, as the form shows them.", kChartKeysLine},
      .x = {.name = "Stock price S", .decimals = 4},
      .y = {.name = "Option value", .decimals = 3},
      .series = {{.style = ChartSeries::Style::Line, .name = "Call", .points = {}},
                 {.style = ChartSeries::Style::Line, .name = "Put", .points = {}},
                 {.style = ChartSeries::Style::Line, .name = "Call at expiry", .points = {}},
                 {.style = ChartSeries::Style::Line, .name = "Put at expiry", .points = {}}},
      .marks = {{.at = {values.stockPrice, shown.callSide.call}, .name = "call"},
                {.at = {values.stockPrice, shown.put}, .name = "put"}},
  };
  // The range stretches to take in the entered S: with E 100, an S of 40 gives 40 to 150, while an
  // S of 110 leaves 50 to 150. Both bounds stay above 0 because S and E are.
  const double low = std::min(0.5 * values.strikePrice, values.stockPrice);
  const double high = std::max(1.5 * values.strikePrice, values.stockPrice);
  // Both ends are included, which makes 121 prices for 120 steps.
  for (int step = 0; step <= kOptionChartSteps; ++step) {
    OptionValues priced = values;
    // Multiplying before dividing keeps the arithmetic in double; step / kOptionChartSteps alone
    // would be an integer division and give 0 until the last step.
    priced.stockPrice = low + (high - low) * step / kOptionChartSteps;
    const BlackScholesResults r = blackScholes(priced);
    // A refused price is left out of all four curves, so their points keep matching stock prices.
    if (r.refusal) continue;
    // The indexes follow the order of the series list above; reordering it would put points under
    // the wrong names.
    chart.series[0].points.push_back({priced.stockPrice, r.callSide.call});
    chart.series[1].points.push_back({priced.stockPrice, r.put});
    chart.series[2].points.push_back(
        {priced.stockPrice, std::max(priced.stockPrice - values.strikePrice, 0.0)});
    chart.series[3].points.push_back(
        {priced.stockPrice, std::max(values.strikePrice - priced.stockPrice, 0.0)});
  }
  return chart;
}

}  // namespace koba
