/*
 * Zeroes parts of the shared record in place; clearCapm does all that clearValuation does and
 * more.
 */
#include "analysis/analysis_state/analysis_state.hpp"

namespace koba {

void AnalysisState::clearCapm() {
  X.fill(0);
  Y.fill(0);
  N = 0;
  clearValuation();
  ++clears;
}

void AnalysisState::clearValuation() {
  BETA = 0;
  RFRATE = 0;
  MKTRATE = 0;
  RRET = 0;
  DIV = 0;
  GRATE = 0;
}

}  // namespace koba
