#include "programs/bond_yield/bond_yield_form.hpp"

#include <optional>

#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace koba {
namespace {

constexpr std::string_view kNoNonNegativeYield =
    "NO YIELD OF 0% OR MORE GIVES THIS PRICE ... CHECK THE MARKET VALUE.";
constexpr std::string_view kYieldAtCeiling =
    "YIELD AT THE SEARCH LIMIT, 41.111% PER PERIOD ... IT MAY BE HIGHER.";

void showSearchLimit(EngineLink& link, BondYieldDialogue& dialogue, SearchLimit limit) {
  switch (limit) {
    case SearchLimit::None:
      clearSearchLimitMessage(link, dialogue);
      return;
    case SearchLimit::BelowZero:
      link.message(kNoNonNegativeYield);
      break;
    case SearchLimit::Ceiling:
      link.message(kYieldAtCeiling);
      break;
  }
  dialogue.limitMessageShown = true;
}

// Computes and displays; nothing when the yield is undefined (after its ERROR).
std::optional<BondYieldResults> computeAndShow(Session& session, BondYieldDialogue& dialogue) {
  EngineLink& link = session.link();
  const BondYieldResults results = bondYield(dialogue.inputs);
  if (undefinedIf(link, !results.undefinedBecause.empty(), results.undefinedBecause) ||
      undefinedUnlessFinite(link, {results.currentYieldPercent, results.yieldToMaturityPercent},
                            "THE FIGURES ARE TOO LARGE FOR A YIELD")) {
    return std::nullopt;
  }
  link.display("CURYLD", results.currentYieldPercent);
  link.display("MRATE", results.yieldToMaturityPercent);
  showSearchLimit(link, dialogue, results.limit);
  return results;
}

}  // namespace

void clearSearchLimitMessage(EngineLink& link, BondYieldDialogue& dialogue) {
  if (dialogue.limitMessageShown) link.message(" ");
  dialogue.limitMessageShown = false;
}

Form bondYieldForm(Session& session, BondYieldDialogue& dialogue) {
  BondYieldInputs& in = dialogue.inputs;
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
      .compute = [&session, &dialogue] { computeAndShow(session, dialogue); },
      .clear =
          [&session, &dialogue] {
            dialogue.inputs = BondYieldInputs{};
            clearSearchLimitMessage(session.link(), dialogue);
          },
      .report =
          [&session, &dialogue] {
            // A report with the figures of an undefined calculation would print
            // results that belong to other entries: the ERROR is all there is.
            if (const auto results = computeAndShow(session, dialogue)) {
              session.printReport(bondYieldReport(dialogue.inputs, *results));
            }
          },
  };
}

}  // namespace koba
