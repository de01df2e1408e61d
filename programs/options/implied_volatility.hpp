#pragma once
// The implied volatility of a call: the standard deviation sigma of the
// stock's return at which the Black-Scholes call value falls just below the
// market price C, by the step-down search from 2 down to the millionth; and
// the printed report.

#include <string>

#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/step_down_search.hpp"
#include "kernel/report/report_line.hpp"
#include "programs/options/black_scholes.hpp"

namespace koba {

// The search's highest result: start 2 plus the steps of the stages after the first.
inline constexpr double kVolatilityCeiling = 2.11111;

struct ImpliedVolatilityResults {
  Refusal refusal{};
  double standardDeviation = 0;  // sigma found, a fraction per year, truncated downwards
  CallSide atVolatility{};       // d1, d2, N(d1), N(d2) and the call value at sigma found
  // BelowZero: C is at or below the call value of every sigma, no volatility gives it;
  // Ceiling: C is above the call value at 2.111111, one final step above the highest result.
  SearchLimit limit = SearchLimit::None;
};

ImpliedVolatilityResults impliedVolatility(const OptionValues& values);

// results: not refused.
Report impliedVolatilityReport(const OptionValues& values, const ImpliedVolatilityResults& results);

}  // namespace koba
