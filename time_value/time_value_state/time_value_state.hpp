#pragma once
// TimeValueState: the one record of values that every calculator of ZZZKOBA1
// works on, from the program's start to its hand-over. A value entered or
// computed in one calculator is the value the next one starts from.

#include <array>
#include <span>
#include <string>

#include "kernel/numeric/percent.hpp"
#include "kernel/numeric/refusal.hpp"
#include "time_value/growth_rate/growth_rate.hpp"

namespace koba {

inline constexpr int kMostUnequalPayments = 50;

struct TimeValueState {
  double nominalRatePercent = 0;  // NOM: nominal rate, % per year
  double periodsPerYear = 0;      // M
  double years = 0;               // YRS
  double presentValue = 0;        // PV
  double futureValue = 0;         // FV
  double payment = 0;             // PMT: the level payment per period
  double periods = 0;             // N: M x YRS, or the number of periods found
  double annualRate = 0;          // the nominal rate as a fraction per year
  double periodRate = 0;          // i: a fraction per period (the growth rate found)
  bool returningFlag = false;     // the loan form shows its stored values when shown
  // The unequal payment stream: payment k is payments[k - 1].
  std::array<double, kMostUnequalPayments> payments{};
};

// FK5 in any calculator: every value to 0 but M and the payment stream.
void clearTimeValues(TimeValueState& state);

struct DerivedRates {
  double annualRate = 0;  // fraction per year
  double periods = 0;     // N = M x YRS, not rounded
  double periodRate = 0;  // i = annualRate / M
};

// NOM as a fraction in the calculator's own scaling (kernel/numeric/percent.hpp).
DerivedRates deriveRates(const TimeValueState& state, RateScaling scaling);
void storeRates(TimeValueState& state, const DerivedRates& rates);

// One calculated figure and the rates it was derived with; a refused figure
// stores nothing.
struct TimeValueFigure {
  Refusal refusal{};
  DerivedRates rates{};
  double value = 0;
};

// Keeps a figure that was not refused: its rates in the state, its value in `result`.
void keepFigure(TimeValueState& state, const TimeValueFigure& figure, double& result);

// What to check when a calculation with these values has no defined result.
inline constexpr const char* kPeriodsPerYearZero = "PERIODS PER YEAR CANNOT BE 0";
// With M not 0, N = M x YRS is 0 only when YRS is.
inline constexpr const char* kYearsZero = "YEARS CANNOT BE 0";
inline constexpr const char* kNoFiniteResult = "THE RESULT IS TOO LARGE OR HAS NO VALUE";

}  // namespace koba
