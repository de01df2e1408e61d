#include "time_value/payment_stream/payment_stream_form.hpp"

#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace koba {
namespace {

bool findStreamValue(Session& session, StreamDialogue& dialogue, StreamValue which) {
  const StreamResult result = streamValue(which, dialogue.state);
  EngineLink& link = session.link();
  if (!result.refusedWith.empty()) {
    link.error(result.refusedWith);
    return false;
  }
  if (undefinedIf(link, !result.undefinedBecause.empty(), result.undefinedBecause)) return false;
  TimeValueState& state = dialogue.state;
  storeRates(state, result.rates);
  (which == StreamValue::Present ? state.presentValue : state.futureValue) = result.paymentsAtEnd;
  dialogue.result = result;
  return true;
}

}  // namespace

Form streamValueForm(Session& session, StreamDialogue& dialogue, StreamValue which) {
  TimeValueState& s = dialogue.state;
  const bool present = which == StreamValue::Present;
  return {
      .screen = present ? "TVPVUE.AID" : "TVFVUE.AID",
      .items =
          {
              FormField{.name = "NOM", .number = &s.nominalRatePercent},
              FormField{.name = "M", .number = &s.periodsPerYear},
              FormField{.name = "YRS",
                        .number = &s.years,
                        .checks = {{.passes = [&s] { return !streamPeriodsAboveLimit(s.periods); },
                                    .message = std::string(kStreamPeriodsAbove50),
                                    .continueAt = "M"}},
                        // TAB goes to payment 1 without numbering the rows; RET numbers them first.
                        .keyOverrides = {{Key::Tab, [&s](const StepAt&) {
                                            return paymentsInUse(s.periods) > 0 ? goToField("PMT1")
                                                                                : StepOutcome(Move::FirstField);
                                          }}},
                        .afterStore = [&s] { s.periods = s.years * s.periodsPerYear; }},
              RowBlock{.count = &s.periods,
                       .labelField = "PMTSTRING",
                       .labelEnd = ": ",
                       .columns = {{.name = "PMT1", .elements = s.payments}}},
          },
      .clear = [&s] { clearTimeValues(s); },
      .calculation =
          {
              .run = [&session, &dialogue, which] { return findStreamValue(session, dialogue, which); },
              .results = {{.field = present ? "PVEND" : "FVEND", .value = &dialogue.result.paymentsAtEnd},
                          {.field = present ? "PVBEG" : "FVBEG", .value = &dialogue.result.paymentsAtBeginning}},
              .report = [&dialogue, which] { return streamValueReport(which, dialogue.state, dialogue.result); },
          },
  };
}

}  // namespace koba
