// The annuity yield's form: M, YRS, PV and the payment in, RATE out.

#include <optional>

#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "programs/rate_of_return/annuity_yield.hpp"
#include "programs/rate_of_return/return_forms.hpp"

namespace koba {
namespace {

constexpr std::string_view kNoNonNegativeYield = "NO YIELD OF 0% OR MORE GIVES THIS PV ... CHECK PV AND PMT.";

AnnuityYieldInputs inputsOf(const ReturnRecord& r) {
  return {.periodsPerYear = r.periodsPerYear, .years = r.years, .presentValue = r.presentValue,
          .payment = r.payment};
}

// Computes, stores and displays; nothing when there is no return (after its ERROR).
std::optional<ReturnResults> computeAndShow(Session& session, ReturnDialogue& dialogue) {
  EngineLink& link = session.link();
  ReturnRecord& record = dialogue.record;
  session.showWaitMessage();
  dialogue.limit.overwritten();
  const AnnuityYieldResults results = annuityYield(inputsOf(record));
  record.periods = results.periods;
  const ReturnResults& yield = results.yield;
  if (undefinedIf(link, !yield.undefinedBecause.empty(), yield.undefinedBecause)) return std::nullopt;
  record.periodRate = yield.periodRate;
  if (yield.aboveLimit) {
    link.error(kAnnuityAbove200Percent);
    return std::nullopt;
  }
  record.annualReturn = yield.annualReturn;
  link.display("RATE", yield.annualReturnPercent);
  if (yield.belowZero) dialogue.limit.show(link, kNoNonNegativeYield);
  return yield;
}

}  // namespace

Form annuityYieldForm(Session& session, ReturnDialogue& dialogue) {
  ReturnRecord& r = dialogue.record;
  EngineLink& link = session.link();
  return {
      .screen = "TVYLD1.AID",
      .items =
          {
              FormField{.name = "M", .number = &r.periodsPerYear},
              FormField{.name = "YRS",
                        .number = &r.years,
                        .afterStore = [&r] { r.periods = r.years * r.periodsPerYear; },
                        .checks = {{.passes = [&r] { return !growthPeriodsAboveLimit(r.periods); },
                                    .message = std::string(kGrowthPeriodsAbove72),
                                    .continueAt = "M"}}},
              FormField{.name = "PV", .number = &r.presentValue},
              // The screen's second and third payment boxes repeat the payment.
              FormField{.name = "PMT1",
                        .element = fixedElement(1),
                        .number = &r.payment,
                        .afterStore =
                            [&link, &r] {
                              link.display("PMT1", fixedElement(2), r.payment);
                              link.display("PMT1", fixedElement(3), r.payment);
                            }},
          },
      .compute = [&session, &dialogue] { computeAndShow(session, dialogue); },
      .clear =
          [&link, &dialogue] {
            resetEntries(dialogue.record);
            dialogue.limit.clear(link);
          },
      .report =
          [&session, &dialogue] {
            // After an ERROR there is no return that belongs to these entries.
            if (const auto yield = computeAndShow(session, dialogue)) {
              session.printReport(annuityYieldReport(inputsOf(dialogue.record), yield->annualReturnPercent));
            }
          },
  };
}

}  // namespace koba
