#pragma once
// Historic series statistics: the arithmetic and geometric mean, sample
// variance, standard deviation and coefficient of variation of up to 20
// periodic returns. Risk menu item 2.

#include <array>

#include <string_view>

#include "kernel/report/report_line.hpp"

namespace koba {

inline constexpr int kMaxPeriods = 20;

struct HistoricState {
  double count = 0;                                  // N, used as entered
  std::array<double, kMaxPeriods> returnsPercent{};  // per period
  double arithmeticMeanPercent = 0;
  double geometricMeanPercent = 0;    // per period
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

// What to check when a calculation stopped; empty for a complete one.
std::string_view historicStopReason(HistoricOutcome outcome);

Report historicReport(const HistoricState& state);

// Entry and FK5 clear the inputs (N and the returns); the results stay until
// the next complete calculation.
void clearHistoricInputs(HistoricState& state);

}  // namespace koba
