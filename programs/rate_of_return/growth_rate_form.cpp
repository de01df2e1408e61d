// The growth rate on RETCALC's record: M, YRS, PV and FV in, RATE out, with
// the growth-rate calculation ZZZKOBA1 also runs.

#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "programs/rate_of_return/return_forms.hpp"

namespace koba {
namespace {

// Stores N whatever the outcome, and r only when there is a rate.
bool calculate(Session& session, ReturnValues& v) {
  EngineLink& link = session.link();
  session.showWaitMessage();
  const GrowthRateResults results = growthRate(growthRateInputs(growthRateRecord(v.record)));
  // Stored ahead of the two failure exits, so a calculation without a rate still leaves the new N
  // in the record.
  v.record.periods = results.periods;
  if (undefinedIf(link, !results.undefinedBecause.empty(), results.undefinedBecause)) return false;
  if (results.aboveLimit) {
    link.error(kGrowthAbove200Percent);
    return false;
  }
  // Reached only with a usable rate: after a failure the record keeps its earlier periodRate, and
  // growthShown still holds the last good result.
  v.record.periodRate = results.periodRate;
  v.growthShown = results;
  return true;
}

}  // namespace

// The lambdas and field pointers refer to session and v, so both must outlive the form. The RATE
// pointer stays valid across calculations because calculate assigns into growthShown in place. The
// check on YRS tests the product N, not the years alone: 10 years at M 12 count as 120 periods,
// and a failure continues at M, the other factor.
Form growthRateForm(Session& session, ReturnValues& v) {
  ReturnRecord& r = v.record;
  return {
      .screen = "TVYLD3.AID",
      .items =
          {
              FormField{.name = "M", .number = &r.periodsPerYear},
              FormField{.name = "YRS",
                        .number = &r.years,
                        .checks = {{.passes = [&r] { return !growthPeriodsAboveLimit(r.periods); },
                                    .message = std::string(kGrowthPeriodsAbove72),
                                    .continueAt = "M"}},
                        .afterStore = [&r] { r.periods = r.years * r.periodsPerYear; }},
              FormField{.name = "PV", .number = &r.presentValue},
              FormField{.name = "FV", .number = &r.futureValue},
          },
      .clear = [&session, &r] { clearReturnEntries(session, r); },
      .calculation =
          {
              .run = [&session, &v] { return calculate(session, v); },
              .results = {{.field = "RATE", .value = &v.growthShown.effectiveAnnualPercent}},
              .report =
                  [&v] { return growthRateReport(growthRateInputs(growthRateRecord(v.record)), v.growthShown); },
          },
  };
}

}  // namespace koba
