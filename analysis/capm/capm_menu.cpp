/*
 * Ties the choices 1 to 4 of one menu screen to the calculators, all of which work on the same
 * record.
 */
#include "analysis/capm/capm_menu.hpp"

#include "analysis/capm/beta_form.hpp"
#include "analysis/capm/linked_valuation.hpp"
#include "analysis/capm/sml_form.hpp"
#include "analysis/capm/valuation_menu.hpp"
#include "kernel/dialogue/menu_loop.hpp"

namespace koba {

void runCapmMenu(Session& session, AnalysisState& capm, LinkedValuationMemory& linked) {
  // Choice 1 clears the record before its form, choice 2 does not, so a beta computed in the first
  // is ready in the second.
  const Menu menu{
      .screen = "CAPM1.AID",
      .items =
          {
              {1, [&session, &capm] { runBetaForm(session, capm); }},
              {2, [&session, &capm] { runForm(session, smlForm(session, capm)); }},
              {3, [&session, &capm] { runValuationMenu(session, capm); }},
              {4, [&session, &capm, &linked] { runLinkedMenu(session, capm, linked); }},
          },
  };
  runMenuLoop(session, menu);
}

}  // namespace koba
