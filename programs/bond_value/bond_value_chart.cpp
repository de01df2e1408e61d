/*
 * Builds the chart of a bond's value over a range of market rates that takes in the one entered.
 * The frame comes first, with the entered figures, the results rounded as the form shows them and
 * a mark at the entered rate. A loop then fills the empty curve, running bondValue again for each
 * sampled rate on a copy of the inputs.
 */
#include "programs/bond_value/bond_value_chart.hpp"

#include <algorithm>

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {

ChartNotice bondValueChart(const BondValueInputs& inputs, const BondValueResults& results) {
  const double rate = inputs.marketRatePercent;
  ChartNotice chart{
      .title = "BOND VALUE AND DURATION",
      .entries = {chartEntry("Market Rate %", "###.###", rate),
                  chartEntry("Coupon Rate %", "###.###", inputs.couponRatePercent),
                  chartEntry("Years", "###.###", inputs.years),
                  chartEntry("Maturity Value", "##########.###", inputs.maturityValue),
                  chartEntry("Call Penalty", "##########.###", inputs.callPenalty),
                  inputs.paymentFrequency == "S" ? "Semiannual interest" : "Annual interest",
                  chartEntry("Market Value", "##########.###", round3(results.marketValue)),
                  chartEntry("Duration", "###.###", round3(results.durationYears))},
      .about = {"The bond's value for market rates around the one entered, each valued as",
                "the form values it: coupons and redemption discounted at the rate.",
                "  Value  the value at each market rate;",
                "  value  the market rate entered and the value the form shows.",
                "The steeper the curve at the mark, the longer the duration: near the",
                "mark the value falls by about duration x the change in the rate, per",
                "1 + the rate per period.", kChartKeysLine},
      .x = {.name = "Market rate, % per year", .decimals = 3},
      .y = {.name = "Value", .decimals = 3},
      .series = {{.style = ChartSeries::Style::Line, .name = "Value", .points = {}}},
      .marks = {{.at = {rate, round3(results.marketValue)}, .name = "value"}},
  };
  const double low = std::min(0.0, rate);
  // The larger of twice the rate and the rate plus ten points: 8 gives 18, 15 gives 30. A negative
  // rate is its own lower end, so -5 is charted from -5 to 5.
  const double high = std::max(2 * rate, rate + 10);
  for (int step = 0; step <= kBondValueChartSteps; ++step) {
    BondValueInputs at = inputs;
    at.marketRatePercent =
        step == kBondValueChartSteps ? high : low + (high - low) * step / kBondValueChartSteps;
    const BondValueResults value = bondValue(at);
    // A rate that bondValue refuses leaves no point. With a positive rate entered the range starts
    // at 0, which is refused, so for 8 the first sample that can give a point is 18 / 120 = 0.15.
    if (!value.refusal) chart.series[0].points.push_back({at.marketRatePercent, value.marketValue});
  }
  return chart;
}

}  // namespace koba
