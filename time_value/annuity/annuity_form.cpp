#include "time_value/annuity/annuity_form.hpp"

#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

const char* screenOf(Annuity annuity) {
  switch (annuity) {
    case Annuity::FutureOrdinary:
      return "TVFVOA.AID";
    case Annuity::FutureDue:
      return "TVFVAD.AID";
    case Annuity::PresentOrdinary:
      return "TVPVOA.AID";
    case Annuity::PresentDue:
      return "TVPVAD.AID";
    case Annuity::PaymentOrdinary:
      return "TVSFOA.AID";
    case Annuity::PaymentDue:
      return "TVSFAD.AID";
  }
  return "";
}

double& resultOf(Annuity annuity, TimeValueState& state) {
  switch (figureOf(annuity)) {
    case AnnuityFigure::FutureValue:
      return state.futureValue;
    case AnnuityFigure::PresentValue:
      return state.presentValue;
    case AnnuityFigure::Payment:
      break;
  }
  return state.payment;
}

ResultFields resultFieldsOf(Annuity annuity, TimeValueState& state) {
  switch (figureOf(annuity)) {
    case AnnuityFigure::FutureValue:
      return {{.field = "FV", .value = &state.futureValue}};
    case AnnuityFigure::PresentValue:
      return {{.field = "PV", .value = &state.presentValue}};
    case AnnuityFigure::Payment:
      break;
  }
  return {{.field = "PMT1", .value = &state.payment, .element = fixedElement(1)},
          {.field = "PMT1", .value = &state.payment, .element = fixedElement(2)},
          {.field = "PMT1", .value = &state.payment, .element = fixedElement(3)}};
}

}  // namespace

Form annuityForm(Session& session, TimeValueState& state, Annuity annuity) {
  const bool paymentIsResult = figureOf(annuity) == AnnuityFigure::Payment;
  return {
      .screen = screenOf(annuity),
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
                      session.link().display("PMT1", fixedElement(2), state.payment);
                      session.link().display("PMT1", fixedElement(3), state.payment);
                    }
                    return koba::annuity(annuity, state);
                  },
                  [&state, annuity](const TimeValueFigure& f) { keepFigure(state, f, resultOf(annuity, state)); }),
              .results = resultFieldsOf(annuity, state),
              .report = [&state, annuity] { return annuityReport(annuity, state); },
          },
  };
}

}  // namespace koba
