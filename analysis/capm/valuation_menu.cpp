/*
 * Ties choices 1 and 2 of the valuation menu to their forms, which both work on the caller's
 * AnalysisState, so REQRATE entered in one is there for the other.
 */
#include "analysis/capm/valuation_menu.hpp"

#include "analysis/capm/constant_growth_form.hpp"
#include "analysis/capm/supernormal_form.hpp"
#include "kernel/dialogue/menu_loop.hpp"

namespace koba {

void runValuationMenu(Session& session, AnalysisState& capm) {
  const Menu menu{
      .screen = "COMM1.AID",
      .items =
          {
              {1, [&session, &capm] { runConstantGrowthForm(session, capm); }},
              {2, [&session, &capm] { runSupernormalForm(session, capm); }},
          },
  };
  runMenuLoop(session, menu);
}

}  // namespace koba
