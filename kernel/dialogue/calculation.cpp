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

// True when the results stand. A refusal blanks the result fields, so that
// nothing of an earlier run stands beside its ERROR (the earlier results stay
// in their variables).
bool runStep(Session& session, const Calculation& calculation) {
  const Refusal refusal = refusalOfRun(session, calculation);
  if (!refusal) return true;
  blankResults(session.link(), calculation.results);
  session.link().error(refusal.message);
  return false;
}

void showResults(Session& session, const Calculation& calculation) {
  if (calculation.showFirst) calculation.showFirst();
  displayResults(session.link(), calculation.results);
  if (calculation.searchLimit) showSearchLimit(session, calculation.searchLimit(), calculation.limitMessages);
}

}  // namespace

void computeAndPrintOnly(Session& session, Calculation calculation) {
  calculation.results.clear();
  calculation.showFirst = nullptr;
  calculation.printShowsResults = false;
  computeAndPrint(session, calculation);
}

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
