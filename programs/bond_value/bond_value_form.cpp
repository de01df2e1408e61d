#include "programs/bond_value/bond_value_form.hpp"

#include "programs/bond_value/bond_value_chart.hpp"

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

// The results are kept only when the value is defined (else its ERROR is shown).
bool calculate(EngineLink& link, BondValueValues& v) {
  const BondValueResults results = bondValue(v.inputs);
  if (undefinedIf(link, !results.undefinedBecause.empty(), results.undefinedBecause) ||
      undefinedUnlessFinite(link, {round3(results.marketValue), round3(results.durationYears)},
                            "NO FINITE VALUE AND DURATION FOR THESE FIGURES")) {
    return false;
  }
  v.results = results;
  return true;
}

}  // namespace

Form bondValueForm(Session& session, BondValueValues& v) {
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
      .calculation =
          {
              .run = [&session, &v] { return calculate(session.link(), v); },
              .results = {{.field = "MKTVAL", .value = &v.results.marketValue, .rounding = round3},
                          {.field = "DURATION", .value = &v.results.durationYears, .rounding = round3}},
              .afterShow = [&v] { offerChart([&v] { return bondValueChart(v.inputs, v.results); }); },
              .report = [&v] { return bondValueReport(v.inputs, v.results); },
          },
  };
}

}  // namespace koba
