#include "programs/bond_yield/bond_yield_form.hpp"

#include <optional>

#include "kernel/dialogue/search_limit_message.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace koba {
namespace {

constexpr std::string_view kNoNonNegativeYield =
    "NO YIELD OF 0% OR MORE GIVES THIS PRICE ... CHECK THE MARKET VALUE.";
constexpr std::string_view kYieldAtCeiling =
    "YIELD AT THE SEARCH LIMIT, 41.111% PER PERIOD ... IT MAY BE HIGHER.";

// Computes and displays; nothing when the yield is undefined (after its ERROR).
std::optional<BondYieldResults> computeAndShow(Session& session, const BondYieldInputs& inputs) {
  EngineLink& link = session.link();
  const BondYieldResults results = bondYield(inputs);
  if (undefinedIf(link, !results.undefinedBecause.empty(), results.undefinedBecause) ||
      undefinedUnlessFinite(link, {results.currentYieldPercent, results.yieldToMaturityPercent},
                            "THE FIGURES ARE TOO LARGE FOR A YIELD")) {
    return std::nullopt;
  }
  link.display("CURYLD", results.currentYieldPercent);
  link.display("MRATE", results.yieldToMaturityPercent);
  showSearchLimit(session, results.limit, {.belowZero = kNoNonNegativeYield, .ceiling = kYieldAtCeiling});
  return results;
}

}  // namespace

Form bondYieldForm(Session& session, BondYieldInputs& in) {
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
      .compute = [&session, &in] { computeAndShow(session, in); },
      .clear =
          [&session, &in] {
            in = BondYieldInputs{};
            session.clearLimitMessage();
          },
      .report =
          [&session, &in] {
            // A report with the figures of an undefined calculation would print
            // results that belong to other entries: the ERROR is all there is.
            if (const auto results = computeAndShow(session, in)) {
              session.printReport(bondYieldReport(in, *results));
            }
          },
  };
}

}  // namespace koba
