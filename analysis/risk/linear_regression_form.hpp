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
inline constexpr std::string_view kNegativeObservations =
    "NUMBER OF OBSERVATIONS (N) CANNOT BE NEGATIVE ... CHECK YOUR ENTRIES.";

// N and the observations in use, shown back as the calculation used them.
void displayObservations(EngineLink& link, const AnalysisState& capm);

// BETA, YINTCPT, R, RSQUARE, YMEAN and XMEAN, unrounded.
ResultFields regressionResults(const AnalysisState& capm);

// The fit of capm's observations: the observations shown back as used, then
// the results; FK9 prints the report without displaying.
Calculation regressionCalculation(Session& session, AnalysisState& capm);

Form regressionForm(Session& session, AnalysisState& capm);

// Entry from the risk menu: clearCapm, then the form; the results stay in capm.
void runRegressionCalculator(Session& session, AnalysisState& capm);

}  // namespace koba
