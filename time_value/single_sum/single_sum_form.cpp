/*
 * Describes one form for both single-sum calculators, which differ in whether PV or FV is typed
 * and the other computed. Input fields, calculation, result line and report all work on the same
 * shared state, so that state must outlive the form.
 */
#include "time_value/single_sum/single_sum_form.hpp"

namespace koba {

Form singleSumForm(Session&, TimeValueState& state, SingleSum which) {
  const bool future = which == SingleSum::FutureValue;
  // Refers to a field of the state, not to a local, so the lambda and the pointer below stay valid
  // after this returns.
  double& result = future ? state.futureValue : state.presentValue;
  return {
      .screen = future ? "TVFV.AID" : "TVPV.AID",
      .exitFirst = true,
      .items =
          {
              FormField{.name = "NOM", .number = &state.nominalRatePercent},
              FormField{.name = "M", .number = &state.periodsPerYear},
              FormField{.name = "YRS", .number = &state.years},
              future ? FormField{.name = "PV", .number = &state.presentValue}
                     : FormField{.name = "FV", .number = &state.futureValue},
          },
      .clear = [&state] { clearTimeValues(state); },
      .calculation =
          {
              .run = keepWith([&state, which] { return singleSum(which, state); },
                              [&state, &result](const TimeValueFigure& f) { keepFigure(state, f, result); }),
              .results = {{.field = future ? "FV" : "PV", .value = &result}},
              .report = [&state, which] { return singleSumReport(which, state); },
          },
  };
}

}  // namespace koba
