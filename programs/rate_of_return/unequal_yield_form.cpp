// The unequal-payment yield's form: PV, M, YRS and the payments 1 to N in,
// RATE out.

#include <optional>

#include "kernel/dialogue/rows_in_use.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "kernel/engine_link/number_text.hpp"
#include "programs/rate_of_return/return_forms.hpp"
#include "programs/rate_of_return/unequal_yield.hpp"

namespace koba {
namespace {

constexpr std::string_view kNoNonNegativeReturn =
    "NO RETURN OF 0% OR MORE GIVES THIS PV ... CHECK PV AND THE PAYMENTS.";

UnequalYieldInputs inputsOf(const ReturnRecord& r) {
  return {.presentValue = r.presentValue, .periodsPerYear = r.periodsPerYear, .years = r.years,
          .periods = r.periods, .payments = r.payments};
}

// Rows beyond N are not blanked: labels of an earlier, larger N stay.
void labelRows(EngineLink& link, const ReturnRecord& r) {
  const auto rows = static_cast<long long>(rowsInUse(r.periods, r.payments.size()));
  for (long long row = 1; row <= rows; ++row) link.displayText("PMTSTRING", element(row), indexText(row) + ": ");
}

// Computes, stores and displays; nothing when there is no return (after its ERROR).
std::optional<ReturnResults> computeAndShow(Session& session, ReturnDialogue& dialogue) {
  EngineLink& link = session.link();
  ReturnRecord& record = dialogue.record;
  const UnequalYieldInputs inputs = inputsOf(record);
  // N can still hold up to 72 from another calculator; the table has 50 payments.
  if (unequalPeriodsAboveLimit(inputs.periods)) {
    link.error(kUnequalPeriodsAbove50);
    return std::nullopt;
  }
  session.showWaitMessage();
  dialogue.limit.overwritten();
  const UnequalYieldResults results = unequalYield(inputs);
  const ReturnResults& yield = results.yield;
  if (undefinedIf(link, !yield.undefinedBecause.empty(), yield.undefinedBecause)) return std::nullopt;
  if (yield.aboveLimit) {
    link.error(kUnequalAbove200Percent);
    return std::nullopt;
  }
  record.unequalPeriodRate = yield.periodRate;
  record.unequalAnnualYield = yield.annualReturn;
  link.display("RATE", yield.annualReturnPercent);
  if (yield.belowZero) dialogue.limit.show(link, kNoNonNegativeReturn);
  return yield;
}

}  // namespace

Form unequalYieldForm(Session& session, ReturnDialogue& dialogue) {
  ReturnRecord& r = dialogue.record;
  EngineLink& link = session.link();
  return {
      .screen = "TVYLD2.AID",
      .items =
          {
              FormField{.name = "PV", .number = &r.presentValue},
              FormField{.name = "M", .number = &r.periodsPerYear},
              FormField{.name = "YRS",
                        .number = &r.years,
                        .afterStore = [&r] { r.periods = r.years * r.periodsPerYear; },
                        .checks = {{.passes = [&r] { return !unequalPeriodsAboveLimit(r.periods); },
                                    .message = std::string(kUnequalPeriodsAbove50),
                                    .continueAt = "M"}},
                        // RET numbers the payment rows; TAB goes on to them unlabelled.
                        .keyOverrides = {{Key::Ret,
                                          [&link, &r] {
                                            labelRows(link, r);
                                            return StepOutcome::NextField;
                                          }}}},
              RowBlock{.count = &r.periods, .columns = {{.name = "PMT1", .elements = r.payments}}},
          },
      .compute = [&session, &dialogue] { computeAndShow(session, dialogue); },
      .clear =
          [&link, &dialogue] {
            resetEntries(dialogue.record);
            dialogue.limit.clear(link);
          },
      .report =
          [&session, &dialogue] {
            // After an ERROR there is no yield that belongs to these entries.
            if (const auto yield = computeAndShow(session, dialogue)) {
              session.printReport(unequalYieldReport(inputsOf(dialogue.record), yield->annualReturnPercent));
            }
          },
  };
}

}  // namespace koba
