// ZZZKOBA2: the risk and return statistics calculators without KOBAMENU's main
// menu. It is started on its own, after a program of the suite has loaded
// KOBA2.LBR into the engine, so it sends no MEMO. ESC on its top menu ends it.

#include <cstdlib>

#include "analysis/analysis_state/analysis_state.hpp"
#include "analysis/risk/risk_menu.hpp"
#include "kernel/dialogue/session.hpp"

int main() {
  koba::Session session({.name = "ZZZKOBA2", .library = ""});
  koba::AnalysisState capm;
  koba::RiskValues risk;
  koba::runRiskMenu(session, capm, risk);
  return EXIT_SUCCESS;
}
