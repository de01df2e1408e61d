/*
 * Offers the three risk calculators on RISK1.AID and gives each the state it works on: none for
 * the probability distribution, the lasting historic values for the series, and the shared capm
 * for the regression.
 */
#include "analysis/risk/risk_menu.hpp"

#include "analysis/risk/historic_series_form.hpp"
#include "analysis/risk/linear_regression_form.hpp"
#include "analysis/risk/probability_distribution_form.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {

void runRiskMenu(Session& session, AnalysisState& capm, RiskValues& values) {
  // The items hold references, so values and capm must outlive the menu loop.
  const Menu menu{
      .screen = "RISK1.AID",
      .items =
          {
              {1, [&session] { runProbabilityCalculator(session); }},
              {2, [&session, &values] { runHistoricCalculator(session, values.historic); }},
              {3, [&session, &capm] { runRegressionCalculator(session, capm); }},
          },
  };
  runMenuLoop(session, menu);
}

}  // namespace koba
