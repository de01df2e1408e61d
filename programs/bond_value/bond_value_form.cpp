/*
 * Ties the bond value calculator to its screen: the fields write into the inputs, the calculation
 * works from them, and the shown figures, the chart and the report are drawn from its results.
 */
#include "programs/bond_value/bond_value_form.hpp"

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/numeric/rounding.hpp"
#include "programs/bond_value/bond_value_chart.hpp"

namespace koba {
// The form keeps pointers and references into v, so v must outlive it. Clearing assigns over the
// inputs in place, which keeps those pointers good, and leaves the results as they were.
Form bondValueForm(Session&, BondValueValues& v) {
  BondValueInputs& in = v.inputs;
  return {
      .screen = "BNDVL.AID",
      .items =
          {
              FormField{.name = "MRATE", .number = &in.marketRatePercent},
              FormField{.name = "CRATE", .number = &in.couponRatePercent},
              FormField{.name = "N", .number = &in.years},
              FormField{.name = "MVAL", .number = &in.maturityValue},
              FormField{.name = "PREMIUM", .number = &in.callPenalty},
              FormField{.name = "ANINT", .text = &in.paymentFrequency},
          },
      .clear = [&in] { in = BondValueInputs{}; },
      .calculation = {
          .run = keepIn(v.results, [&in] { return bondValue(in); }),
          .results = {{.field = "MKTVAL", .value = &v.results.marketValue, .rounding = round3},
                      {.field = "DURATION", .value = &v.results.durationYears, .rounding = round3}},
          .afterShow = [&v] { offerChart([&v] { return bondValueChart(v.inputs, v.results); }); },
          .report = [&v] { return bondValueReport(v.inputs, v.results); },
      },
  };
}

}  // namespace koba
