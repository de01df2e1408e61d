#include "analysis/risk/linear_regression_form.hpp"

#include "kernel/dialogue/rows_in_use.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace koba {

void showRegressionError(EngineLink& link, RegressionOutcome outcome) {
  undefinedIf(link, outcome != RegressionOutcome::Computed, regressionStopReason(outcome));
}

void displayRegression(EngineLink& link, const CapmState& capm) {
  link.display("N", capm.N);
  const std::size_t rows = rowsInUse(capm.N, kMaxObservations);
  for (std::size_t i = 0; i < rows; ++i) {
    link.display("X", element(static_cast<long long>(i + 1)), capm.X[i]);
    link.display("Y", element(static_cast<long long>(i + 1)), capm.Y[i]);
  }
  link.display("BETA", capm.BETA);
  link.display("YINTCPT", capm.YINTCPT);
  link.display("R", capm.R);
  link.display("RSQUARE", capm.RSQUARE);
  link.display("YMEAN", capm.YMEAN);
  link.display("XMEAN", capm.XMEAN);
}

Form regressionForm(Session& session, CapmState& capm) {
  EngineLink& link = session.link();
  return {
      .screen = "REGRESS.AID",
      .items =
          {
              FormField{.name = "N",
                        .number = &capm.N,
                        .checks = {{.passes = [&capm] { return !(capm.N > kMaxObservations); },
                                    .message = std::string(kTooManyObservations)}}},
              RowBlock{.count = &capm.N,
                       .labelField = "RETSTRING",
                       .columns = {{.name = "X", .elements = capm.X}, {.name = "Y", .elements = capm.Y}}},
          },
      // The held values are displayed whether or not the calculation completed.
      .compute =
          [&link, &capm] {
            showRegressionError(link, calculateRegression(capm));
            displayRegression(link, capm);
          },
      .clear = [&capm] { capm.clearCapm(); },
      .report =
          [&session, &capm] {
            showRegressionError(session.link(), calculateRegression(capm));
            session.printReport(regressionReport(capm));
          },
  };
}

void runRegressionCalculator(Session& session, CapmState& capm) {
  capm.clearCapm();
  runForm(session, regressionForm(session, capm));
}

}  // namespace koba
