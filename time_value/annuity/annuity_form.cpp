/*
 * Builds the input form for any of the six annuity calculators, taking the differences from the
 * calculator's table row. Entries are written straight into the shared state, the calculation
 * reads them there, and the figure is kept in the member that the result fields and the report
 * read. The form holds pointers and references to the session and the state, so both must outlive
 * it.
 */
#include "time_value/annuity/annuity_form.hpp"

#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

// The returned fields point into the state and so show whatever it holds at the time. A payment
// gets three fields on one value, which keeps the three places on the screen equal.
ResultFields resultFieldsOf(Annuity annuity, TimeValueState& state) {
  const AnnuityKind& kind = kindOf(annuity);
  double* const value = &(state.*kind.result);
  const std::string field(kind.resultField);
  if (kind.figure != AnnuityFigure::Payment) return {{.field = field, .value = value}};
  return {{.field = field, .value = value, .element = fixedElement(1)},
          {.field = field, .value = value, .element = fixedElement(2)},
          {.field = field, .value = value, .element = fixedElement(3)}};
}

}  // namespace

Form annuityForm(Session& session, TimeValueState& state, Annuity annuity) {
  // Decides the fourth entry: FV when the payment is sought, otherwise the payment in element 1.
  // The same member is thus never both entry and result.
  const bool paymentIsResult = kindOf(annuity).figure == AnnuityFigure::Payment;
  return {
      .screen = std::string(kindOf(annuity).screen),
      .exitFirst = true,
      .items =
          {
              FormField{.name = "NOM", .number = &state.nominalRatePercent},
              FormField{.name = "M", .number = &state.periodsPerYear},
              FormField{.name = "YRS", .number = &state.years},
              paymentIsResult
                  ? FormField{.name = "FV", .number = &state.futureValue}
                  : FormField{.name = "PMT1", .element = fixedElement(1), .number = &state.payment},
          },
      .clear = [&state] { clearTimeValues(state); },
      .calculation =
          {
              .run = keepWith(
                  [&session, &state, annuity, paymentIsResult] {
                    // The payment entered shows again in its other two places first.
                    if (!paymentIsResult) {
                      // Elements 2 and 3 are not entry fields, so they have to be filled here. As
                      // this precedes the calculation, they show the payment even when the figure
                      // is refused.
                      session.link().display("PMT1", fixedElement(2), state.payment);
                      session.link().display("PMT1", fixedElement(3), state.payment);
                    }
                    // The qualifier is needed: the captured parameter annuity hides the function
                    // of that name.
                    return koba::annuity(annuity, state);
                  },
                  [&state, annuity](const TimeValueFigure& f) {
                    // Hands over the same member that the report later reads as its result.
                    keepFigure(state, f, state.*kindOf(annuity).result);
                  }),
              .results = resultFieldsOf(annuity, state),
              .report = [&state, annuity] { return annuityReport(annuity, state); },
          },
  };
}

}  // namespace koba
