// The implied-volatility form: S, E, R, T and the call's price C in; sigma
// with d1, d2 and their normal probabilities at it out. sigma is written back
// for the Black-Scholes form.

#include <optional>

#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "programs/options/implied_volatility.hpp"
#include "programs/options/option_forms.hpp"

namespace koba {
namespace {

constexpr std::string_view kPriceTooLow = "NO VOLATILITY GIVES A CALL PRICE THIS LOW ... CHECK C.";
constexpr std::string_view kPriceTooHigh = "THE CALL PRICE IS TOO HIGH FOR ANY VOLATILITY UP TO 2.11111 ... CHECK C.";

void showLimit(EngineLink& link, LimitMessage& message, VolatilityLimit limit) {
  switch (limit) {
    case VolatilityLimit::None: message.clear(link); break;
    case VolatilityLimit::BelowZero: message.show(link, kPriceTooLow); break;
    case VolatilityLimit::Ceiling: message.show(link, kPriceTooHigh); break;
  }
}

// Computes, stores sigma and displays, unrounded; nothing when there is no
// result (after its ERROR).
std::optional<ImpliedVolatilityResults> computeAndShow(Session& session, OptionDialogue& dialogue) {
  EngineLink& link = session.link();
  const ImpliedVolatilityResults r = impliedVolatility(dialogue.values);
  if (undefinedIf(link, !r.undefinedBecause.empty(), r.undefinedBecause)) return std::nullopt;
  dialogue.values.standardDeviation = r.standardDeviation;
  link.display("D1", r.lastEvaluation.d1);
  link.display("D2", r.lastEvaluation.d2);
  link.display("ND1", r.lastEvaluation.nd1);
  link.display("ND2", r.lastEvaluation.nd2);
  link.display("SD", r.standardDeviation);
  showLimit(link, dialogue.limit, r.limit);
  return r;
}

}  // namespace

Form impliedVolatilityForm(Session& session, OptionDialogue& dialogue) {
  OptionValues& v = dialogue.values;
  EngineLink& link = session.link();
  return {
      .screen = "BSIMPVAR.AID",
      .items =
          {
              FormField{.name = "S", .number = &v.stockPrice},
              FormField{.name = "E", .number = &v.strikePrice},
              FormField{.name = "R", .number = &v.riskFreeRate},
              FormField{.name = "T", .number = &v.yearsToExpiration},
              FormField{.name = "C", .number = &v.callPrice},
          },
      .compute = [&session, &dialogue] { computeAndShow(session, dialogue); },
      // sigma stays: it is the result the Black-Scholes form starts with.
      .clear =
          [&link, &dialogue] {
            OptionValues& values = dialogue.values;
            values.stockPrice = 0;
            values.strikePrice = 0;
            values.riskFreeRate = 0;
            values.yearsToExpiration = 0;
            values.callPrice = 0;
            dialogue.limit.clear(link);
          },
      .report =
          [&session, &dialogue] {
            // Undefined entries print nothing: the ERROR is all there is.
            if (const auto results = computeAndShow(session, dialogue)) {
              session.printReport(impliedVolatilityReport(dialogue.values, *results));
            }
          },
  };
}

}  // namespace koba
