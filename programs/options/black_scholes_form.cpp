// The Black-Scholes form: S, E, R, T and sigma in; d1, d2, their normal
// probabilities and the option value out, element 1 for the call and 2 for
// the put.

#include <optional>

#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "programs/options/black_scholes.hpp"
#include "programs/options/option_forms.hpp"

namespace koba {
namespace {

void showBothSides(EngineLink& link, std::string_view field, double call, double put) {
  link.display(field, fixedElement(1), call);
  link.display(field, fixedElement(2), put);
}

// Computes and displays, unrounded; nothing when the values are undefined (after its ERROR).
std::optional<BlackScholesResults> computeAndShow(Session& session, const OptionValues& values) {
  EngineLink& link = session.link();
  const BlackScholesResults r = blackScholes(values);
  if (undefinedIf(link, !r.undefinedBecause.empty(), r.undefinedBecause)) return std::nullopt;
  showBothSides(link, "D1", r.callSide.d1, r.minusD1);
  showBothSides(link, "D2", r.callSide.d2, r.minusD2);
  showBothSides(link, "ND1", r.callSide.nd1, r.nMinusD1);
  showBothSides(link, "ND2", r.callSide.nd2, r.nMinusD2);
  showBothSides(link, "P", r.callSide.call, r.put);
  return r;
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
              FormField{.name = "R", .number = &v.riskFreeRate},
              FormField{.name = "T", .number = &v.yearsToExpiration},
              FormField{.name = "VARIANCE", .number = &v.standardDeviation},
          },
      .compute = [&session, &v] { computeAndShow(session, v); },
      // sigma and C stay: the implied volatility may have set sigma for this form.
      .clear =
          [&v] {
            v.stockPrice = 0;
            v.strikePrice = 0;
            v.riskFreeRate = 0;
            v.yearsToExpiration = 0;
          },
      .report =
          [&session, &v] {
            // Undefined values print nothing: the ERROR is all there is.
            if (const auto results = computeAndShow(session, v)) {
              session.printReport(blackScholesReport(v, *results));
            }
          },
  };
}

}  // namespace koba
