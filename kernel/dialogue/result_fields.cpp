/*
 * Turns a list of result fields into engine commands. Displaying and blanking walk the same list
 * in the same order, so a blank reaches exactly the fields and elements that a display fills.
 */
#include "kernel/dialogue/result_fields.hpp"

#include <cassert>

namespace koba {

double shownValue(const ResultField& result) {
  assert(result.value && "a result field needs its variable");
  // The variable is read at each call, so a list built once shows later results too.
  return result.rounding ? result.rounding(*result.value) : *result.value;
}

void displayResults(EngineLink& link, const ResultFields& results) {
  for (const ResultField& result : results) {
    const double value = shownValue(result);
    if (result.element) {
      link.display(result.field, *result.element, value);
    } else {
      link.display(result.field, value);
    }
  }
}

void blankResults(EngineLink& link, const ResultFields& results) {
  for (const ResultField& result : results) {
    if (result.element) {
      link.clearField(result.field, *result.element);
    } else {
      link.clearField(result.field);
    }
  }
}

}  // namespace koba
