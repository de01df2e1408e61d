// The Black-Scholes form: S, E, R, T and sigma in; d1, d2, their normal
// probabilities and the option value out, unrounded, element 1 for the call
// and 2 for the put.

#include "programs/options/black_scholes_form.hpp"

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/dialogue/session.hpp"
#include "programs/options/black_scholes_chart.hpp"

namespace koba {
namespace {

ResultFields bothSides(const BlackScholesResults& r) {
  const auto side = [](std::string field, const double* value, long long element) {
    return ResultField{.field = std::move(field), .value = value, .element = fixedElement(element)};
  };
  return {side("D1", &r.callSide.d1, 1),   side("D1", &r.minusD1, 2),
          side("D2", &r.callSide.d2, 1),   side("D2", &r.minusD2, 2),
          side("ND1", &r.callSide.nd1, 1), side("ND1", &r.nMinusD1, 2),
          side("ND2", &r.callSide.nd2, 1), side("ND2", &r.nMinusD2, 2),
          side("P", &r.callSide.call, 1),  side("P", &r.put, 2)};
}

}  // namespace

Form blackScholesForm(Session& session, OptionDialogue& dialogue) {
  OptionValues& v = dialogue.values;
  return {
      .screen = "BS.AID",
      .items =
          {
              FormField{.name = "S", .number = &v.stockPrice},
              FormField{.name = "E", .number = &v.strikePrice},
              FormField{.name = "R",
                        .number = &v.riskFreeRate,
                        .afterStore = fractionReading(session.link(), v.riskFreeRate, kRiskFreeRateReading)},
              FormField{.name = "T", .number = &v.yearsToExpiration},
              FormField{
                  .name = "VARIANCE",
                  .number = &v.standardDeviation,
                  .afterStore = fractionReading(session.link(), v.standardDeviation, kDeviationReading)},
          },
      // sigma and C stay: the implied volatility may have set sigma for this form.
      .clear =
          [&v] {
            v.stockPrice = 0;
            v.strikePrice = 0;
            v.riskFreeRate = 0;
            v.yearsToExpiration = 0;
          },
      .calculation = {
          .run = keepIn(dialogue.blackScholesShown, [&v] { return blackScholes(v); }),
          .results = bothSides(dialogue.blackScholesShown),
          .afterShow =
              [&dialogue] {
                offerChart(
                    [&dialogue] { return blackScholesChart(dialogue.values, dialogue.blackScholesShown); });
              },
          .report = [&dialogue] { return blackScholesReport(dialogue.values, dialogue.blackScholesShown); },
      },
  };
}

}  // namespace koba
