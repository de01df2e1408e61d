#include "time_value/growth_rate/growth_rate_form.hpp"

#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace koba {
namespace {

// Searches and stores the rate; false after the ERROR when there is none.
bool findGrowthRate(Session& session, GrowthRateDialogue& dialogue) {
  session.showWaitMessage();
  GrowthRateRecord& record = dialogue.record;
  const GrowthRateResults results = growthRate(growthRateInputs(record));
  record.periods = results.periods;
  EngineLink& link = session.link();
  if (undefinedIf(link, !results.undefinedBecause.empty(), results.undefinedBecause)) return false;
  // The search stops at 2.11111 at most: that is no rate to show or print.
  if (results.aboveLimit) {
    link.error(kGrowthAbove200Percent);
    return false;
  }
  record.periodRate = results.periodRate;
  dialogue.results = results;
  return true;
}

}  // namespace

FormField growthYearsField(GrowthRateRecord record) {
  return {.name = "YRS",
          .number = &record.years,
          .checks = {{.passes = [record] { return !growthPeriodsAboveLimit(record.periods); },
                      .message = std::string(kGrowthPeriodsAbove72),
                      .continueAt = "M"}},
          .afterStore = [record] { record.periods = record.years * record.periodsPerYear; }};
}

Form growthRateForm(Session& session, GrowthRateDialogue& dialogue) {
  GrowthRateRecord& r = dialogue.record;
  return {
      .screen = "TVYLD3.AID",
      .items =
          {
              FormField{.name = "M", .number = &r.periodsPerYear},
              growthYearsField(r),
              FormField{.name = "PV", .number = &r.presentValue},
              FormField{.name = "FV", .number = &r.futureValue},
          },
      .clear = [&dialogue] { dialogue.clear(); },
      .calculation =
          {
              .run = [&session, &dialogue] { return findGrowthRate(session, dialogue); },
              .results = {{.field = "RATE", .value = &dialogue.results.effectiveAnnualPercent}},
              .report = [&dialogue] {
                return growthRateReport(growthRateInputs(dialogue.record), dialogue.results);
              },
          },
  };
}

}  // namespace koba
