// The growth rate on RETCALC's record: M, YRS, PV and FV in, RATE out, with
// the growth-rate calculation ZZZKOBA1 also runs.

#include <optional>

#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "programs/rate_of_return/return_forms.hpp"

namespace koba {
namespace {

// Computes, stores and displays; nothing when there is no rate (after its ERROR).
std::optional<GrowthRateResults> computeAndShow(Session& session, ReturnDialogue& dialogue) {
  EngineLink& link = session.link();
  ReturnRecord& record = dialogue.record;
  session.showWaitMessage();
  dialogue.limit.overwritten();
  const GrowthRateResults results = growthRate(growthRateInputs(growthRateRecord(record)));
  record.periods = results.periods;
  if (undefinedIf(link, !results.undefinedBecause.empty(), results.undefinedBecause)) return std::nullopt;
  if (results.aboveLimit) {
    link.error(kGrowthAbove200Percent);
    return std::nullopt;
  }
  record.periodRate = results.periodRate;
  link.display("RATE", results.effectiveAnnualPercent);
  return results;
}

}  // namespace

Form growthRateForm(Session& session, ReturnDialogue& dialogue) {
  ReturnRecord& r = dialogue.record;
  EngineLink& link = session.link();
  return {
      .screen = "TVYLD3.AID",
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
              FormField{.name = "FV", .number = &r.futureValue},
          },
      .compute = [&session, &dialogue] { computeAndShow(session, dialogue); },
      .clear =
          [&link, &dialogue] {
            resetEntries(dialogue.record);
            dialogue.limit.clear(link);
          },
      .report =
          [&session, &dialogue] {
            // After an ERROR there is no rate that belongs to these entries.
            if (const auto results = computeAndShow(session, dialogue)) {
              session.printReport(
                  growthRateReport(growthRateInputs(growthRateRecord(dialogue.record)), *results));
            }
          },
  };
}

}  // namespace koba
