#include "programs/bond_yield/bond_yield_form.hpp"

#include "programs/bond_yield/bond_yield_chart.hpp"

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/dialogue/search_limit_message.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace koba {
namespace {

constexpr SearchLimitMessages kSearchLimits = {
    .belowZero = "NO YIELD OF 0% OR MORE GIVES THIS PRICE ... CHECK THE MARKET VALUE.",
    .ceiling = "YIELD AT THE SEARCH LIMIT, 41.111% PER PERIOD ... IT MAY BE HIGHER.",
};

// The results are kept only when the yield is defined (else its ERROR is shown).
bool calculate(EngineLink& link, BondYieldValues& v) {
  const BondYieldResults results = bondYield(v.inputs);
  if (undefinedIf(link, !results.undefinedBecause.empty(), results.undefinedBecause) ||
      undefinedUnlessFinite(link, {results.currentYieldPercent, results.yieldToMaturityPercent},
                            "THE FIGURES ARE TOO LARGE FOR A YIELD")) {
    return false;
  }
  v.results = results;
  return true;
}

}  // namespace

Form bondYieldForm(Session& session, BondYieldValues& v) {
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
      .clear =
          [&session, &in] {
            in = BondYieldInputs{};
            session.clearLimitMessage();
          },
      .calculation =
          {
              .run = [&session, &v] { return calculate(session.link(), v); },
              .results = {{.field = "CURYLD", .value = &v.results.currentYieldPercent},
                          {.field = "MRATE", .value = &v.results.yieldToMaturityPercent}},
              .afterShow =
                  [&session, &v] {
                    showSearchLimit(session, v.results.limit, kSearchLimits);
                    offerChart([&v] { return bondYieldChart(v); });
                  },
              .report = [&v] { return bondYieldReport(v.inputs, v.results); },
          },
  };
}

}  // namespace koba
