#include "kernel/dialogue/calculation.hpp"

#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

// The calculation's refusal, or none once its results are kept.
Refusal refusalOfRun(Session& session, const Calculation& calculation) {
  if (calculation.checkFirst) {
    if (Refusal refusal = calculation.checkFirst()) return refusal;
  }
  if (calculation.waits) session.showWaitMessage();
  return calculation.run ? calculation.run() : Refusal{};
}

// True when the results stand; after a refusal its ERROR is shown.
bool runStep(Session& session, const Calculation& calculation) {
  const Refusal refusal = refusalOfRun(session, calculation);
  if (refusal) session.link().error(refusal.message);
  return !refusal;
}

void showResults(Session& session, const Calculation& calculation) {
  if (calculation.showFirst) calculation.showFirst();
  displayResults(session.link(), calculation.results);
  if (calculation.searchLimit) showSearchLimit(session, calculation.searchLimit(), calculation.limitMessages);
}

}  // namespace

bool computeAndShow(Session& session, const Calculation& calculation) {
  if (!runStep(session, calculation)) return false;
  showResults(session, calculation);
  return true;
}

void computeAndPrint(Session& session, const Calculation& calculation) {
  if (!runStep(session, calculation)) return;
  if (calculation.printShowsResults) showResults(session, calculation);
  if (calculation.report) session.printReport(calculation.report());
}

}  // namespace koba
