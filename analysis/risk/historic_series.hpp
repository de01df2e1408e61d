#pragma once
// Historic series statistics: the arithmetic and geometric mean, sample
// variance, standard deviation and coefficient of variation of up to 20
// periodic returns. Risk menu item 2.

#include <array>

#include <string_view>

#include "kernel/numeric/refusal.hpp"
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

// What to check when a series has no statistics: the variance needs two
// returns, a fractional root of a negative growth factor has no real value,
// or a result overflowed.
inline constexpr std::string_view kTooFewReturns = "A SERIES NEEDS AT LEAST 2 RETURNS";
inline constexpr std::string_view kGrowthFactorBelowZero = "A RETURN BELOW -100% LEAVES NO GEOMETRIC MEAN";
inline constexpr std::string_view kHistoricTooLarge = "RESULTS TOO LARGE TO SHOW";

struct HistoricCalculation {
  Refusal refusal{};
  bool noMeaningfulCv = false;  // the arithmetic mean is exactly 0: CV is set to 0
};

// A refused calculation leaves every result as it was.
HistoricCalculation calculateHistoric(HistoricState& state);

Report historicReport(const HistoricState& state);

// Entry and FK5 clear the inputs (N and the returns); the results stay until
// the next complete calculation.
void clearHistoricInputs(HistoricState& state);

}  // namespace koba
