#pragma once
// The simple linear regression form (REGRESS.AID): N, then one row of X and
// Y per observation; the line, the correlation and the means out. The beta
// form runs the same table and routines on its own screen.

#include <string_view>

#include "analysis/risk/linear_regression.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

class EngineLink;

inline constexpr std::string_view kTooManyObservations = "You may only enter a maximum of 16 observations.";
inline constexpr std::string_view kNegativeObservations = "THE NUMBER OF OBSERVATIONS (N) CANNOT BE NEGATIVE.";

// The ERROR for a calculation that stopped; nothing for a complete one.
void showRegressionError(EngineLink& link, RegressionOutcome outcome);

// N and the observations in use, shown back as the calculation used them.
void displayObservations(EngineLink& link, const AnalysisState& capm);

// BETA, YINTCPT, R, RSQUARE, YMEAN and XMEAN, unrounded.
ResultFields regressionResults(const AnalysisState& capm);

// The observations and the results as they stand.
void displayRegression(EngineLink& link, const AnalysisState& capm);

Form regressionForm(Session& session, AnalysisState& capm);

// Entry from the risk menu: clearCapm, then the form; the results stay in capm.
void runRegressionCalculator(Session& session, AnalysisState& capm);

}  // namespace koba
