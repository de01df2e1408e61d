/*
 * Gets the beta report from the regression's own report builder, passing it the beta wording.
 */
#include "analysis/capm/beta.hpp"

namespace koba {

Report betaReport(const AnalysisState& capm) { return regressionReport(capm, kBetaWording); }

}  // namespace koba
