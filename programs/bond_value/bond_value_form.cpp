#include "programs/bond_value/bond_value_form.hpp"

#include <optional>

#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

// Computes and displays; nothing when the value is undefined (after its ERROR).
std::optional<BondValueResults> computeAndShow(Session& session, const BondValueInputs& inputs) {
  EngineLink& link = session.link();
  const BondValueResults results = bondValue(inputs);
  if (undefinedIf(link, !results.undefinedBecause.empty(), results.undefinedBecause) ||
      undefinedUnlessFinite(link, {round3(results.marketValue), round3(results.durationYears)},
                            "NO FINITE VALUE AND DURATION FOR THESE FIGURES")) {
    return std::nullopt;
  }
  link.display("MKTVAL", round3(results.marketValue));
  link.display("DURATION", round3(results.durationYears));
  return results;
}

}  // namespace

Form bondValueForm(Session& session, BondValueInputs& in) {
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
      .compute = [&session, &in] { computeAndShow(session, in); },
      .clear = [&in] { in = BondValueInputs{}; },
      .report =
          [&session, &in] {
            // An undefined calculation prints nothing: its ERROR is all there is.
            if (const auto results = computeAndShow(session, in)) session.printReport(bondValueReport(in, *results));
          },
  };
}

}  // namespace koba
