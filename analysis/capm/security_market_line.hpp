#pragma once
// The security market line of the CAPM: the return a stock must earn for its
// beta, between the risk-free return and the market's. Rates are percent.

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

// RFRATE + BETA x (MKTRATE - RFRATE), all in percent, no scaling by 100. Any
// beta and any rates give a figure; only figures beyond a double's range make
// it infinite.
double requiredReturnPercent(double beta, double riskFreePercent, double marketPercent);

struct RequiredReturn {
  Refusal refusal{};   // figures beyond a double's range
  double percent = 0;  // RRET, also REQRATE
};

// The required return from the record's BETA, RFRATE and MKTRATE.
RequiredReturn requiredReturn(const AnalysisState& capm);

// The CAPM report of BETA, RFRATE, MKTRATE and RRET as they stand.
Report capmReport(const AnalysisState& capm);

}  // namespace koba
