#include "analysis/capm/beta_form.hpp"

#include "analysis/capm/beta.hpp"
#include "analysis/risk/linear_regression_form.hpp"
#include "analysis/risk/regression_chart.hpp"
#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {
Form betaForm(Session& session, AnalysisState& capm) {
  // The regression's own entry table (N with its limit, the X and Y rows).
  Form form = regressionForm(session, capm);
  form.screen = "CAPM2.AID";
  form.merges = {"CPM2NXTA.AID"};
  form.calculation.afterShow = [&capm] {
    offerChart([&capm] { return regressionChart(capm, kBetaChartWording); });
  };
  form.calculation.report = [&capm] { return betaReport(capm); };
  return form;
}

void runBetaForm(Session& session, AnalysisState& capm) {
  capm.clearCapm();
  runForm(session, betaForm(session, capm));
}

}  // namespace koba
