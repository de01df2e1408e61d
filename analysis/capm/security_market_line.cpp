/*
 * Computes the required return as a straight line in beta and lays out the CAPM report from the
 * stored figures.
 */
#include "analysis/capm/security_market_line.hpp"

namespace koba {

// With beta 1.5, a risk-free 4 and a market 10, the result is 4 + 1.5 x 6 = 13; a negative beta
// gives less than the risk-free rate.
double requiredReturnPercent(double beta, double riskFreePercent, double marketPercent) {
  return riskFreePercent + beta * (marketPercent - riskFreePercent);
}

RequiredReturn requiredReturn(const AnalysisState& capm) {
  const double percent = requiredReturnPercent(capm.BETA, capm.RFRATE, capm.MKTRATE);
  // percent is filled in even when refused, so callers must look at refusal first.
  return {.refusal = unlessFinite({percent}, "FIGURES TOO LARGE FOR A REQUIRED RETURN"), .percent = percent};
}

Report capmReport(const AnalysisState& capm) {
  return {
      textLine("***             CAPM: REQUIRED RATE OF RETURN CALCULATION (SML)            ***"),
      blankLine(),
      blankLine(),
      maskLine("                                 Beta = ####.##", {capm.BETA}),
      maskLine("                   Risk-Free Return % = ####.###", {capm.RFRATE}),
      maskLine("                      Market Return % = ####.###", {capm.MKTRATE}),
      blankLine(),
      maskLine("                    Required Return % =  ###.###", {capm.RRET}),
      blankLine(),
      separatorLine(SeparatorLine::Hyphens76),
      blankLine(),
  };
}

}  // namespace koba
