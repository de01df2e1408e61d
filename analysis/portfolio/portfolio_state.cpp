/*
 * Resets the record that two forms share, so a clear on either empties both.
 */
#include "analysis/portfolio/portfolio_state.hpp"

namespace koba {

void clearPortfolio(PortfolioState& s) {
  s.WEIGHTA = 0;
  s.WEIGHTB = 0;
  s.BETA = 0;
  s.STDDEV = 0;
  s.STDDEVA = 0;
  s.STDDEVB = 0;
  s.CORCOEF = 0;
  s.PORTRET = 0;
  s.RISKFREE = 0;
}

}  // namespace koba
