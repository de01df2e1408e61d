#include "kernel/dialogue/result_fields.hpp"

#include <cassert>

#include "kernel/dialogue/session.hpp"

namespace koba {

void displayResults(EngineLink& link, const ResultFields& results) {
  for (const ResultField& result : results) {
    assert(result.value && "a result field needs its variable");
    const double value = result.rounding ? result.rounding(*result.value) : *result.value;
    if (result.element) {
      link.display(result.field, *result.element, value);
    } else {
      link.display(result.field, value);
    }
  }
}

bool computeAndShow(Session& session, const Calculation& calculation) {
  if (calculation.run && !calculation.run()) return false;
  displayResults(session.link(), calculation.results);
  if (calculation.afterShow) calculation.afterShow();
  return true;
}

void computeAndPrint(Session& session, const Calculation& calculation) {
  if (calculation.run && !calculation.run()) return;
  if (calculation.printShowsResults) {
    displayResults(session.link(), calculation.results);
    if (calculation.afterShow) calculation.afterShow();
  }
  if (calculation.report) session.printReport(calculation.report());
}

}  // namespace koba
