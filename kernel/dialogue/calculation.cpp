#include "kernel/dialogue/calculation.hpp"

#include <cmath>

#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

// True when a result field or a figure of the report would show a value that
// is not finite: an overflow, or a rounding that carries a huge value past
// the largest double.
bool showsNonFinite(const Calculation& calculation, const Report& report) {
  for (const ResultField& result : calculation.results) {
    if (!std::isfinite(shownValue(result))) return true;
  }
  for (const ReportLine& line : report) {
    for (const double value : line.values) {
      if (!std::isfinite(value)) return true;
    }
  }
  return false;
}

// The calculation's refusal, or none once its results are kept; `report`
// then holds its report (empty without one). No figure that is not finite is
// ever sent or printed: such results are refused too.
Refusal refusalOfRun(Session& session, const Calculation& calculation, Report& report) {
  if (calculation.checkFirst) {
    if (Refusal refusal = calculation.checkFirst()) return refusal;
  }
  if (calculation.waits) session.showWaitMessage();
  if (calculation.run) {
    if (Refusal refusal = calculation.run()) return refusal;
  }
  if (calculation.report) report = calculation.report();
  if (showsNonFinite(calculation, report)) return undefinedResult(kResultsTooLarge);
  return {};
}

// True when the results stand.
bool runStep(Session& session, const Calculation& calculation, Report& report) {
  const Refusal refusal = refusalOfRun(session, calculation, report);
  if (!refusal) return true;
  refuseResults(session, calculation, refusal.message);
  return false;
}

void showResults(Session& session, const Calculation& calculation) {
  if (calculation.showFirst) calculation.showFirst();
  displayResults(session.link(), calculation.results);
  if (calculation.afterShow) calculation.afterShow();
}

}  // namespace

void refuseResults(Session& session, const Calculation& calculation, std::string_view message) {
  blankResults(session.link(), calculation.results);
  session.link().error(message);
}

void computeAndPrintOnly(Session& session, Calculation calculation) {
  calculation.results.clear();
  calculation.showFirst = nullptr;
  calculation.afterShow = nullptr;
  calculation.printShowsResults = false;
  computeAndPrint(session, calculation);
}

bool computeAndShow(Session& session, const Calculation& calculation) {
  Report report;
  if (!runStep(session, calculation, report)) return false;
  showResults(session, calculation);
  return true;
}

void computeAndPrint(Session& session, const Calculation& calculation) {
  Report report;
  if (!runStep(session, calculation, report)) return;
  if (calculation.printShowsResults) showResults(session, calculation);
  if (calculation.report) session.printReport(report);
}

}  // namespace koba
