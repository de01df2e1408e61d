#pragma once
// The standard deviation of a two-stock portfolio's return from the weights,
// the stocks' standard deviations and their correlation, with its report.
// Main menu item 3.

#include <optional>
#include <string_view>

#include "analysis/portfolio/portfolio_state.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

inline constexpr std::string_view kWeightsNotHundred =
    "WEIGHTS DO NOT TOTAL 100% ...CORRECT YOUR ERROR, PLEASE";
// What to check when there is no deviation (shown as undefined results).
inline constexpr std::string_view kCorrelationOutOfRange = "NEGATIVE VARIANCE: CORRELATION OUTSIDE -1 TO 1";
inline constexpr std::string_view kDeviationTooLarge = "FIGURES TOO LARGE FOR A STANDARD DEVIATION";

// WEIGHTA + WEIGHTB no more than 0.0001 away from 100.
bool weightsTotalHundred(const PortfolioState& s);

struct DeviationResult {
  Refusal refusal{};
  double deviation = 0;  // unrounded, in the unit of STDDEVA and STDDEVB
};

// A variance within 0.00001 of 0 gives exactly 0; one below -0.00001 (a
// correlation outside -1 to 1) has no real root. Works with whatever weights
// are stored, whether they pass the weight test or not.
DeviationResult portfolioDeviation(const PortfolioState& s);

// The entries and round4 of s.portfolioDeviation.
Report deviationReport(const PortfolioState& s);

}  // namespace koba
