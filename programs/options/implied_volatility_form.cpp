// The implied-volatility form: S, E, R, T and the call's price C in; sigma
// with d1, d2 and their normal probabilities at it out, unrounded. sigma is
// written back for the Black-Scholes form.

#include "programs/options/implied_volatility_form.hpp"

#include "kernel/dialogue/session.hpp"
#include "programs/options/black_scholes_form.hpp"

namespace koba {
namespace {

constexpr SearchLimitMessages kSearchLimits = {
    .belowZero = "NO VOLATILITY GIVES A CALL PRICE THIS LOW ... CHECK C.",
    .ceiling = "CALL PRICE TOO HIGH FOR ANY VOLATILITY UP TO 2.11111 ... CHECK C.",
};

}  // namespace

Form impliedVolatilityForm(Session& session, OptionDialogue& dialogue) {
  OptionValues& v = dialogue.values;
  const ImpliedVolatilityResults& shown = dialogue.impliedShown;
  return {
      .screen = "BSIMPVAR.AID",
      .items =
          {
              FormField{.name = "S", .number = &v.stockPrice},
              FormField{.name = "E", .number = &v.strikePrice},
              FormField{.name = "R",
                        .number = &v.riskFreeRate,
                        .afterStore = fractionReading(session.link(), v.riskFreeRate, kRiskFreeRateReading)},
              FormField{.name = "T", .number = &v.yearsToExpiration},
              FormField{.name = "C", .number = &v.callPrice},
          },
      // sigma stays: it is the result the Black-Scholes form starts with.
      .clear =
          [&v] {
            v.stockPrice = 0;
            v.strikePrice = 0;
            v.riskFreeRate = 0;
            v.yearsToExpiration = 0;
            v.callPrice = 0;
          },
      .calculation =
          {
              .run = keepWith([&v] { return impliedVolatility(v); },
                              [&dialogue](const ImpliedVolatilityResults& r) {
                                // sigma found is the one the Black-Scholes form starts with.
                                dialogue.values.standardDeviation = r.standardDeviation;
                                dialogue.impliedShown = r;
                              },
                              kSearchLimits),
              .results = {{.field = "D1", .value = &shown.atVolatility.d1},
                          {.field = "D2", .value = &shown.atVolatility.d2},
                          {.field = "ND1", .value = &shown.atVolatility.nd1},
                          {.field = "ND2", .value = &shown.atVolatility.nd2},
                          {.field = "SD", .value = &shown.standardDeviation}},
              .report =
                  [&dialogue] { return impliedVolatilityReport(dialogue.values, dialogue.impliedShown); },
          },
  };
}

}  // namespace koba
