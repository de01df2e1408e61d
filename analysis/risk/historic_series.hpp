#pragma once
// Historic series statistics: the arithmetic and geometric mean, sample
// variance, standard deviation and coefficient of variation of up to 20
// periodic returns. Risk menu item 2.

#include <array>

#include "kernel/dialogue/form.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

class EngineLink;
class Session;

inline constexpr int kMaxPeriods = 20;

struct HistoricState {
  double count = 0;                                  // N, used as entered
  std::array<double, kMaxPeriods> returnsPercent{};  // per period
  double arithmeticMeanPercent = 0;
  double geometricMeanFraction = 0;   // shown and printed times 100
  double variancePercentSquared = 0;  // sample variance
  double stdDevPercent = 0;
  double coefficientOfVariation = 0;
};

enum class HistoricOutcome {
  Computed,
  TooFewReturns,          // the variance needs two returns, the mean one
  GrowthFactorBelowZero,  // a fractional root of a negative growth factor has no real value
  TooLarge,               // a result overflowed
};

struct HistoricCalculation {
  HistoricOutcome outcome;
  bool noMeaningfulCv = false;  // the arithmetic mean is exactly 0: CV is set to 0
};

// A calculation that stops leaves every result as it was.
HistoricCalculation calculateHistoric(HistoricState& state);

// Calculates, shows any ERROR and, when complete, displays the five results.
void calculateAndShowHistoric(EngineLink& link, HistoricState& state);

Report historicReport(const HistoricState& state);

Form historicForm(Session& session, HistoricState& state);

// Entry from the risk menu. Entry and FK5 clear the inputs (N and the
// returns); the results stay until the next complete calculation.
void clearHistoricInputs(HistoricState& state);
void runHistoricCalculator(Session& session, HistoricState& state);

}  // namespace koba
