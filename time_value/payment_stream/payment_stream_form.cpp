/*
 * Describes the entry form for both stream calculators and ties it to the calculation. The fields
 * are bound by pointer to the shared state; storing YRS also sets N, which is the row count of the
 * payment block. A run passes the state to streamValue, and keepStreamValue puts the outcome into
 * the state and the dialogue, where the result lines and the report read it.
 */
#include "time_value/payment_stream/payment_stream_form.hpp"

namespace koba {
namespace {

// The value found goes to PV or FV; the whole result stays for the screen and the report.
void keepStreamValue(StreamDialogue& dialogue, StreamValue which, const StreamResult& result) {
  TimeValueState& state = dialogue.state;
  // This also refreshes N, so the row count matches M x YRS even if M was changed after YRS was
  // stored.
  storeRates(state, result.rates);
  (which == StreamValue::Present ? state.presentValue : state.futureValue) = result.paymentsAtEnd;
  // The value for payments at the beginning has no field in the state; this copy is what holds it.
  dialogue.result = result;
}

}  // namespace
// The form keeps pointers and references into the dialogue and its state, so both must outlive it.
// The selector is captured by value because the parameter is gone once this returns.
Form streamValueForm(Session&, StreamDialogue& dialogue, StreamValue which) {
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
                        .keyOverrides = {{Key::Tab,
                                          [&s](const StepAt&) {
                                            // With N below 1 there is no payment to enter, so TAB
                                            // goes to the first field instead: M = 4 and YRS = 0.2
                                            // give N = 0.8 and no row.
                                            return paymentsInUse(s.periods) > 0
                                                       ? goToField("PMT1")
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
              .run = keepWith(
                  [&s, which] { return streamValue(which, s); },
                  [&dialogue, which](const StreamResult& r) { keepStreamValue(dialogue, which, r); }),
              .results = {{.field = present ? "PVEND" : "FVEND", .value = &dialogue.result.paymentsAtEnd},
                          {.field = present ? "PVBEG" : "FVBEG",
                           .value = &dialogue.result.paymentsAtBeginning}},
              .report = [&dialogue,
                         which] { return streamValueReport(which, dialogue.state, dialogue.result); },
          },
  };
}

}  // namespace koba
