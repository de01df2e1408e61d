/*
 * Connects the regression to REGRESS.AID and supplies the pieces, observations shown back, result
 * fields and calculation, from which a form is put together. Entries, results, chart and report
 * all share one AnalysisState, which the form reaches by pointer and reference, so it must outlive
 * the form. The chart and the report read what the fit has stored there and do not fit again.
 */
#include "analysis/risk/linear_regression_form.hpp"

#include "analysis/risk/regression_chart.hpp"
#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/dialogue/count_checks.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/numeric/rows_in_use.hpp"

namespace koba {

// Screen elements count from 1 and the arrays from 0, so capm.X[0] goes to element 1 of X. With no
// rows in use only N is shown.
void displayObservations(EngineLink& link, const AnalysisState& capm) {
  link.display("N", capm.N);
  const std::size_t rows = rowsInUse(capm.N, kMaxObservations);
  for (std::size_t i = 0; i < rows; ++i) {
    link.display("X", element(static_cast<long long>(i + 1)), capm.X[i]);
    link.display("Y", element(static_cast<long long>(i + 1)), capm.Y[i]);
  }
}

// The addresses are taken when the form is built, before a fit, and lead to whatever the latest
// fit stored. The variances and standard deviations are not among these fields; the report prints
// them.
ResultFields regressionResults(const AnalysisState& capm) {
  return {{.field = "BETA", .value = &capm.BETA},   {.field = "YINTCPT", .value = &capm.YINTCPT},
          {.field = "R", .value = &capm.R},         {.field = "RSQUARE", .value = &capm.RSQUARE},
          {.field = "YMEAN", .value = &capm.YMEAN}, {.field = "XMEAN", .value = &capm.XMEAN}};
}

// The inner chart function captures capm by reference as well, so the chart is drawn from the
// values capm holds when that function is called.
Calculation regressionCalculation(Session& session, AnalysisState& capm) {
  // A line that cannot be fitted displays nothing and prints nothing: the
  // results of an earlier fit stay in capm but are not shown beside these entries.
  return {
      .run = [&capm] { return calculateRegression(capm); },
      .results = regressionResults(capm),
      .showFirst = [&session, &capm] { displayObservations(session.link(), capm); },
      .afterShow = [&capm] { offerChart([&capm] { return regressionChart(capm); }); },
      .report = [&capm] { return regressionReport(capm); },
      .printShowsResults = false,
  };
}

Form regressionForm(Session& session, AnalysisState& capm) {
  return {
      .screen = "REGRESS.AID",
      .items =
          {
              FormField{.name = "N",
                        .number = &capm.N,
                        .checks = countChecks(capm.N, kMaxObservations, kTooManyObservations,
                                              kNegativeObservations)},
              RowBlock{.count = &capm.N,
                       .labelField = "RETSTRING",
                       .columns = {{.name = "X", .elements = capm.X}, {.name = "Y", .elements = capm.Y}}},
          },
      .clear = [&capm] { capm.clearCapm(); },
      .calculation = regressionCalculation(session, capm),
  };
}

void runRegressionCalculator(Session& session, AnalysisState& capm) {
  // capm is shared with other calculators, so the form starts by clearing what they or an earlier
  // visit left in it.
  capm.clearCapm();
  runForm(session, regressionForm(session, capm));
}

}  // namespace koba
