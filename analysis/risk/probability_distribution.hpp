#pragma once
// Probability distribution statistics: the expected return, variance, standard
// deviation and coefficient of variation of up to 8 outcomes, each a return
// with its probability. Risk menu item 1.

#include <array>
#include <string_view>

#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

inline constexpr int kMaxOutcomes = 8;

struct ProbabilityState {
  double count = 0;  // N, used as entered
  std::array<double, kMaxOutcomes> returnsPercent{};
  std::array<double, kMaxOutcomes> probabilityFractions{};  // entered in percent, stored / 100
  double expectedValuePercent = 0;
  double variancePercentSquared = 0;
  double stdDevPercent = 0;
  double coefficientOfVariation = 0;
};

// The probabilities miss 100 % by more than 0.0001 (as fractions): a failed check.
inline constexpr std::string_view kNotTotal100 =
    "PROBABILITIES DO NOT TOTAL 100% ...CORRECT YOUR ERROR, PLEASE";
// What to check when there are no statistics: only negative probabilities give
// a negative variance, or a result overflowed.
inline constexpr std::string_view kNegativeVariance = "PROBABILITIES CANNOT BE NEGATIVE";
inline constexpr std::string_view kProbabilityTooLarge = "RESULTS TOO LARGE TO SHOW";

struct ProbabilityCalculation {
  Refusal refusal{};
  bool noMeaningfulCv = false;  // the expected value is exactly 0: CV is set to 0
};

// A refused calculation leaves every result as it was: a report or a
// screen never pairs these entries with results of other ones.
ProbabilityCalculation calculateProbability(ProbabilityState& state);

Report probabilityReport(const ProbabilityState& state);

}  // namespace koba
