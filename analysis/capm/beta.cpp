#include "analysis/capm/beta.hpp"

namespace koba {

Report betaReport(const CapmState& capm) { return regressionReport(capm, kBetaWording); }

}  // namespace koba
