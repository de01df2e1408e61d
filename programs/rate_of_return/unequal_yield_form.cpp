// The unequal-payment yield's form: PV, M, YRS and the payments 1 to N in,
// RATE out.

#include "programs/rate_of_return/unequal_yield_form.hpp"

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/number_text.hpp"
#include "kernel/numeric/rows_in_use.hpp"
#include "programs/rate_of_return/return_values.hpp"
#include "programs/rate_of_return/unequal_yield.hpp"
#include "programs/rate_of_return/unequal_yield_chart.hpp"

namespace koba {
namespace {

// Payments adding up to less than PV: no return of 0 or more (adding up to PV returns 0).
constexpr SearchLimitMessages kSearchLimits = {
    .belowZero = "NO RETURN ABOVE 0% WAS FOUND ... CHECK PV AND THE PAYMENTS.",
};

UnequalYieldInputs inputsOf(const ReturnRecord& r) {
  return {.presentValue = r.presentValue,
          .periodsPerYear = r.periodsPerYear,
          .years = r.years,
          .periods = r.periods,
          .payments = r.payments};
}

// Rows beyond N are not blanked: labels of an earlier, larger N stay.
void labelRows(EngineLink& link, const ReturnRecord& r) {
  const auto rows = static_cast<long long>(rowsInUse(r.periods, r.payments.size()));
  for (long long row = 1; row <= rows; ++row)
    link.displayText("PMTSTRING", element(row), indexText(row) + ": ");
}

}  // namespace

Form unequalYieldForm(Session& session, ReturnValues& v) {
  ReturnRecord& r = v.record;
  EngineLink& link = session.link();
  return {
      .screen = "TVYLD2.AID",
      .items =
          {
              FormField{.name = "PV", .number = &r.presentValue},
              FormField{.name = "M", .number = &r.periodsPerYear},
              FormField{.name = "YRS",
                        .number = &r.years,
                        .checks = {{.passes = [&r] { return !unequalPeriodsAboveLimit(r.periods); },
                                    .message = std::string(kUnequalPeriodsAbove50),
                                    .continueAt = "M"}},
                        // RET numbers the payment rows; TAB goes on to them unlabelled.
                        .keyOverrides = {{Key::Ret,
                                          [&link, &r](const StepAt&) {
                                            labelRows(link, r);
                                            return Move::LikeRet;
                                          }}},
                        .afterStore = [&r] { r.periods = r.years * r.periodsPerYear; }},
              RowBlock{.count = &r.periods, .columns = {{.name = "PMT1", .elements = r.payments}}},
          },
      .clear = [&r] { resetEntries(r); },
      .calculation = {
          // N can still hold up to 72 from another calculator: refused before the search.
          .checkFirst = [&r] { return unequalPeriodsRefusal(r.periods); },
          .waits = true,
          .run = keepIn(
              v.unequalShown, [&r] { return unequalYield(inputsOf(r)); }, kSearchLimits),
          .results = {{.field = "RATE", .value = &v.unequalShown.annualReturnPercent}},
          .afterShow =
              [&v] { offerChart([&v] { return unequalYieldChart(inputsOf(v.record), v.unequalShown); }); },
          .report =
              [&v] { return unequalYieldReport(inputsOf(v.record), v.unequalShown.annualReturnPercent); },
      },
  };
}

}  // namespace koba
