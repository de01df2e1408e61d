/*
 * Ties the yield calculator to its screen: the fields write into the inputs, bondYield works from
 * them, and its results feed the shown figures, the chart and the report. A search that ends at
 * one of its limits has its own message.
 */
#include "programs/bond_yield/bond_yield_form.hpp"

#include "kernel/dialogue/chart_offer.hpp"
#include "programs/bond_yield/bond_yield_chart.hpp"

namespace koba {
namespace {

// The 41.111% is kYieldCeilingPerPeriod written out as text, so it must change along with the
// search plan. The other limit remains only for a price above all payments together: 1000 at 8 % a
// year for 10 years pays 1800, so a price of 1800 yields 0 and 1801 has no yield.
constexpr SearchLimitMessages kSearchLimits = {
    .belowZero = "NO YIELD OF 0% OR MORE GIVES THIS PRICE ... CHECK THE MARKET VALUE.",
    .ceiling = "THE YIELD IS ABOVE 41.111% PER PERIOD ... CHECK THE MARKET VALUE.",
};

}  // namespace

// The form points into v, which must outlive it. The results carry no rounding here because
// bondYield has already rounded both percentages.
Form bondYieldForm(Session&, BondYieldValues& v) {
  BondYieldInputs& in = v.inputs;
  return {
      .screen = "BONDRATE.AID",
      .items =
          {
              FormField{.name = "CRATE", .number = &in.couponRatePercent},
              FormField{.name = "MKTVAL", .number = &in.marketValue},
              FormField{.name = "MVAL", .number = &in.maturityValue},
              FormField{.name = "N", .number = &in.years},
              FormField{.name = "PREMIUM", .number = &in.callPenalty},
              FormField{.name = "ANINT", .text = &in.paymentFrequency},
          },
      .clear = [&in] { in = BondYieldInputs{}; },
      .calculation = {
          .run = keepIn(
              v.results, [&v] { return bondYield(v.inputs); }, kSearchLimits),
          .results = {{.field = "CURYLD", .value = &v.results.currentYieldPercent},
                      {.field = "MRATE", .value = &v.results.yieldToMaturityPercent}},
          .afterShow = [&v] { offerChart([&v] { return bondYieldChart(v); }); },
          .report = [&v] { return bondYieldReport(v.inputs, v.results); },
      },
  };
}

}  // namespace koba
