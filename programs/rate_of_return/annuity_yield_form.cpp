// The annuity yield's form: M, YRS, PV and the payment in, RATE out.

#include "programs/rate_of_return/annuity_yield_form.hpp"

#include "kernel/dialogue/session.hpp"
#include "programs/rate_of_return/annuity_yield.hpp"
#include "programs/rate_of_return/return_values.hpp"
#include "time_value/growth_rate/growth_rate_form.hpp"

namespace koba {
namespace {

// PV above N x PMT: no yield of 0 or more (PV equal to it yields 0).
constexpr SearchLimitMessages kSearchLimits = {
    .belowZero = "NO YIELD ABOVE 0% WAS FOUND ... CHECK PV AND PMT.",
};

AnnuityYieldInputs inputsOf(const ReturnRecord& r) {
  return {.periodsPerYear = r.periodsPerYear,
          .years = r.years,
          .presentValue = r.presentValue,
          .payment = r.payment};
}

}  // namespace

Form annuityYieldForm(Session& session, ReturnValues& v) {
  ReturnRecord& r = v.record;
  EngineLink& link = session.link();
  return {
      .screen = "TVYLD1.AID",
      .items =
          {
              FormField{.name = "M", .number = &r.periodsPerYear},
              growthYearsField(growthRateRecord(r)),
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
      .clear = [&r] { resetEntries(r); },
      .calculation =
          {
              .waits = true,
              .run = keepIn(
                  v.annuityShown,
                  [&r] {
                    const AnnuityYieldResults results = annuityYield(inputsOf(r));
                    r.periods = results.periods;  // N is formed whatever the outcome
                    return results.yield;
                  },
                  kSearchLimits),
              .results = {{.field = "RATE", .value = &v.annuityShown.annualReturnPercent}},
              .report =
                  [&v] { return annuityYieldReport(inputsOf(v.record), v.annuityShown.annualReturnPercent); },
          },
  };
}

}  // namespace koba
