/*
 * Runs the main menu, whose choices are of two kinds. Some hand over to another program by name;
 * the others open a menu or form inside this one, working on state that belongs to runMainMenu.
 * That state lives until the menu loop returns, so figures one choice leaves in it are there for
 * the next choice that uses it.
 */
#include "programs/main_menu/main_menu.hpp"

#include <string_view>

#include "analysis/analysis_state/analysis_state.hpp"
#include "analysis/capm/capm_menu.hpp"
#include "analysis/capm/linked_valuation.hpp"
#include "analysis/capm/valuation_menu.hpp"
#include "analysis/portfolio/deviation_form.hpp"
#include "analysis/portfolio/performance_form.hpp"
#include "analysis/risk/risk_menu.hpp"
#include "analysis/statements/statement_pages.hpp"
#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/exit_keys.hpp"
#include "kernel/process/hand_over.hpp"

namespace koba {
namespace {

// The action keeps the session by reference and the name as a view, so both must outlive the menu.
// The names passed below are string literals, which last for the whole run.
MenuItem handOverItem(Session& session, int number, std::string_view program) {
  return {number, [&session, program] { handOver(session.link(), session.printer(), program); }};
}

}  // namespace

void runMainMenu(Session& session) {
  // The values the analysis calculators share, for the whole run of KOBAMENU.
  AnalysisState capm;
  LinkedValuationMemory linked;
  // Only choice 2 uses this, while capm above is shared by choices 2, 4, 5 and 13, and portfolio
  // below by 3 and 13.
  RiskValues risk;
  PortfolioState portfolio;
  StatementState statements;
  // The actions refer to the state objects above, so those must be declared before the menu and
  // stay in scope while it runs.
  const Menu menu{
      .screen = "KOMENU.AID",
      .exitKeys = exit_keys::kMainMenu,
      .items =
          {
              handOverItem(session, 1, "ZZZKOBA1"),
              {2, [&session, &capm, &risk] { runRiskMenu(session, capm, risk); }},
              {3, [&session, &portfolio] { runForm(session, deviationForm(session, portfolio)); }},
              {4, [&session, &capm] { runValuationMenu(session, capm); }},
              {5, [&session, &capm, &linked] { runCapmMenu(session, capm, linked); }},
              handOverItem(session, 6, "retcalc"),
              handOverItem(session, 7, "geomean"),
              {8, [&session, &statements] { runStatementAnalysis(session, statements); }},
              handOverItem(session, 9, "DURCALC"),
              handOverItem(session, 10, "bondrate"),
              handOverItem(session, 11, "CONVERT"),
              handOverItem(session, 12, "CALLPUT"),
              {13, [&session, &portfolio,
                    &capm] { runForm(session, performanceForm(session, portfolio, capm)); }},
          },
      // Reports printed by a calculator are complete on paper when its menu shows again.
      .afterAction = [&session] { session.printer().flush(); },
  };
  runMenuLoop(session, menu);
}

}  // namespace koba
