#pragma once
// A calculator's outputs as data: which result fields it displays, in which
// order, from which variable and rounded how.

#include <optional>
#include <string>
#include <vector>

#include "kernel/engine_link/engine_link.hpp"

namespace koba {

// round2, round3 or round4 of kernel/numeric/rounding.hpp; nullptr: unrounded.
using Rounding = double (*)(double);

struct ResultField {
  std::string field{};
  const double* value = nullptr;
  Rounding rounding = nullptr;
  std::optional<Element> element{};  // an array field's element: element(3) or fixedElement(1)
};

using ResultFields = std::vector<ResultField>;

// The value a result field shows: its variable as it stands, rounded as given.
double shownValue(const ResultField& result);

// One DISPLAY per field, in order, of its shown value.
void displayResults(EngineLink& link, const ResultFields& results);

// The clearing blank in every field, in order: no earlier result stays on the screen.
void blankResults(EngineLink& link, const ResultFields& results);

}  // namespace koba
