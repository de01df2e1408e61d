/*
 * Builds the growth-rate form and its calculation. Entering YRS forms N from M; the calculation
 * then derives its inputs from the record and searches for the rate. What it finds is kept in the
 * dialogue, and both the RATE display and the report read it from there.
 */
#include "time_value/growth_rate/growth_rate_form.hpp"

namespace koba {
namespace {

constexpr SearchLimitMessages kSearchLimits = {
    .belowZero = "NO GROWTH RATE ABOVE 0% WAS FOUND ... CHECK PV AND FV.",
};

}  // namespace
// The record is copied into the lambdas, yet afterStore still reaches the caller's N: a lambda
// that is not mutable could not assign to periods unless that member were a reference. With M =
// 12, YRS = 6 forms N = 72 and passes, while YRS = 7 forms 84 and sends the user back to M.
FormField growthYearsField(GrowthRateRecord record) {
  return {.name = "YRS",
          .number = &record.years,
          .checks = {{.passes = [record] { return !growthPeriodsAboveLimit(record.periods); },
                      .message = std::string(kGrowthPeriodsAbove72),
                      .continueAt = "M"}},
          .afterStore = [record] { record.periods = record.years * record.periodsPerYear; }};
}

Form growthRateForm(Session&, GrowthRateDialogue& dialogue) {
  // Names the dialogue's own record, so the field pointers and captures below stay valid after
  // this function returns.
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
              .waits = true,
              .run = keepWith(
                  [&r] {
                    const GrowthRateResults results = growthRate(growthRateInputs(r));
                    r.periods = results.periods;  // N is formed whatever the outcome
                    return results;
                  },
                  [&dialogue](const GrowthRateResults& results) {
                    dialogue.record.periodRate = results.periodRate;
                    dialogue.results = results;
                  },
                  kSearchLimits),
              .results = {{.field = "RATE", .value = &dialogue.results.effectiveAnnualPercent}},
              .report =
                  [&dialogue] {
                    return growthRateReport(growthRateInputs(dialogue.record), dialogue.results);
                  },
          },
  };
}

}  // namespace koba
