#pragma once
// A calculator's outputs as data: which result fields it displays, in which
// order, from which variable and rounded how, and the calculation that fills
// them. A calculation that stops displays none of them and prints nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kernel/engine_link/engine_link.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

class Session;

// round2, round3 or round4 of kernel/numeric/rounding.hpp; nullptr: unrounded.
using Rounding = double (*)(double);

struct ResultField {
  std::string field{};
  const double* value = nullptr;
  Rounding rounding = nullptr;
  std::optional<Element> element{};  // an array field's element: element(3) or fixedElement(1)
};

using ResultFields = std::vector<ResultField>;

// One DISPLAY per field, in order, of the value as it stands (rounded as given).
void displayResults(EngineLink& link, const ResultFields& results);

struct Calculation {
  // Computes into the calculator's variables. False when it stopped, failed a
  // check or had no defined result, after its own ERROR: the earlier results
  // stay in their variables and nothing is displayed or printed.
  std::function<bool()> run{};
  ResultFields results{};            // displayed after a run that returned true
  std::function<void()> afterShow{};  // after the results are displayed (a search-limit message)
  std::function<Report()> report{};  // printed by FK9 after a run that returned true
  bool printShowsResults = true;     // FK9 also displays the results before printing
};

// Runs the calculation and displays its results; false when it stopped.
bool computeAndShow(Session& session, const Calculation& calculation);

// Runs the calculation and prints its report (displaying the results first
// when printShowsResults); a stopped calculation prints nothing.
void computeAndPrint(Session& session, const Calculation& calculation);

}  // namespace koba
