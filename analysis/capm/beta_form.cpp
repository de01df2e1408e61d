#include "analysis/capm/beta_form.hpp"

#include "analysis/capm/beta.hpp"
#include "analysis/risk/linear_regression_form.hpp"
#include "analysis/risk/regression_chart.hpp"
#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

// The regression, or its ERROR when it stops; the results then stay as they were.
bool regressionComputed(EngineLink& link, AnalysisState& capm) {
  const RegressionOutcome outcome = calculateRegression(capm);
  showRegressionError(link, outcome);
  return outcome == RegressionOutcome::Computed;
}

}  // namespace

Form betaForm(Session& session, AnalysisState& capm) {
  // The regression's own entry table (N with its limit, the X and Y rows).
  Form form = regressionForm(session, capm);
  form.screen = "CAPM2.AID";
  form.merges = {"CPM2NXTA.AID"};
  // A regression that stops shows no results and prints no report: held
  // results beside new observations would belong to other entries.
  form.compute = [&session, &capm] {
    if (!regressionComputed(session.link(), capm)) return;
    displayRegression(session.link(), capm);
    offerChart([&capm] { return regressionChart(capm, kBetaChartWording); });
  };
  form.report = [&session, &capm] {
    if (regressionComputed(session.link(), capm)) session.printReport(betaReport(capm));
  };
  return form;
}

void runBetaForm(Session& session, AnalysisState& capm) {
  capm.clearCapm();
  runForm(session, betaForm(session, capm));
}

}  // namespace koba
