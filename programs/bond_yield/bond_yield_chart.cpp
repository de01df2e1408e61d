/*
 * Builds the chart of a bond's price against its yearly yield. The frame is set up first, with two
 * empty lines and a mark at the yield found and the price entered. The first line is then sampled
 * from bondPrice and the second drawn level at the entered price, so that the two cross about
 * where the mark stands.
 */
#include "programs/bond_yield/bond_yield_chart.hpp"

#include <algorithm>
#include <cmath>

#include "kernel/dialogue/chart_offer.hpp"

namespace koba {

ChartNotice bondYieldChart(const BondYieldValues& v) {
  const BondYieldInputs& in = v.inputs;
  const double found = v.results.yieldToMaturityPercent;
  ChartNotice chart{
      .title = "YIELD TO MATURITY",
      .entries = {chartEntry("Coupon Rate %", "###.###", in.couponRatePercent),
                  chartEntry("Market Value", "##########.###", in.marketValue),
                  chartEntry("Maturity Value", "##########.##", in.maturityValue),
                  chartEntry("Years", "###.###", in.years),
                  chartEntry("Call Penalty", "###.###", in.callPenalty),
                  paysSemiannually(in) ? "Semiannual interest" : "Annual interest",
                  chartEntry("Yield to Maturity %", "###.###", found)},
      .about = {"The bond's price for yields to maturity around the one found, each by",
                "the price formula the search uses: coupons and redemption discounted at",
                "the yield (semiannual coupons at half the yearly yield per period).",
                "  Price         the price the bond would have at each yield;",
                "  Market value  the price entered: the search finds the yield where the",
                "                curve meets it, truncated to the figures shown.",
                "The higher the yield, the lower the price; the curve bends (convexity).", kChartKeysLine},
      .x = {.name = "Yield to maturity, % per year", .decimals = 3},
      .y = {.name = "Price", .decimals = 3},
      .series = {{.style = ChartSeries::Style::Line, .name = "Price", .points = {}},
                 {.style = ChartSeries::Style::Line, .name = "Market value", .points = {}}},
      .marks = {{.at = {found, in.marketValue}, .name = "yield found"}},
  };
  // A yield of 8 is charted up to 18 and one of 15 up to 30; a yield of 0 still gets a range of
  // 10.
  const double high = std::max(2 * found, found + 10);
  // At 8 % a year this gives 0.04 per period for semiannual coupons and 0.08 for annual ones.
  const double perPeriod = paysSemiannually(in) ? 0.005 : 0.01;  // a yearly percent as a fraction per period
  // Starts at 1, not 0, because bondPrice divides by the yield. With a range up to 18 the first
  // sample is at 0.15 %.
  for (int step = 1; step <= kBondChartSteps; ++step) {
    const double yearly = high * step / kBondChartSteps;
    const double price = bondPrice(in, yearly * perPeriod);
    if (!std::isfinite(price)) continue;
    chart.series[0].points.push_back({yearly, price});
  }
  // Two points are enough for a level line. It runs from the first sampled yield to the last, the
  // same span as the curve; the index relies on the order of the series above.
  chart.series[1].points = {{high / kBondChartSteps, in.marketValue}, {high, in.marketValue}};
  return chart;
}

}  // namespace koba
