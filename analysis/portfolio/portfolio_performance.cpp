/*
 * Turns a portfolio's return, risk and beta into three performance indexes and prints them.
 * performanceIndexes only returns its result; the caller stores it in PortfolioState, from where
 * performanceReport reads it.
 */
#include "analysis/portfolio/portfolio_performance.hpp"

#include "kernel/numeric/percent.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {

PerformanceIndexes performanceIndexes(const PortfolioState& s, double marketRatePercent) {
  // STDDEV and BETA are the divisors below, so an exact 0 in either refuses all three indexes,
  // even Jensen's, which divides by nothing.
  if (s.STDDEV == 0 || s.BETA == 0) return {.refusal = failedCheck(kNoMeaningfulIndexes)};
  const double rp = percentToFraction(s.PORTRET, RateScaling::TimesHundredth);
  const double rm = percentToFraction(marketRatePercent, RateScaling::TimesHundredth);
  const double rf = percentToFraction(s.RISKFREE, RateScaling::TimesHundredth);
  // STDDEV is used as entered, while the rates become fractions. With a return of 15 %, market 12
  // %, risk-free 4 %, beta 1.25 and STDDEV 0.2, Jensen is 0.15 - 1.25 * 0.08 - 0.04 = 0.01, Sharpe
  // 0.11 / 0.2 = 0.55 and Treynor 0.11 / 1.25 = 0.088.
  const PerformanceIndexes indexes{
      .jensen = rp - s.BETA * (rm - rf) - rf,
      .sharpe = (rp - rf) / s.STDDEV,
      .treynor = (rp - rf) / s.BETA,
  };
  // A tiny divisor can still overflow; one index that is not finite refuses the whole set.
  if (Refusal refusal = unlessFinite({indexes.jensen, indexes.sharpe, indexes.treynor}, kIndexesTooLarge)) {
    return {.refusal = refusal};
  }
  return indexes;
}

// Nothing is recomputed here: the rate passed should be the one the stored indexes were computed
// with.
Report performanceReport(const PortfolioState& s, double marketRatePercent) {
  return {
      textLine("***                     PORTFOLIO PERFORMANCE MEASURES                   ***"),
      blankLine(),
      blankLine(),
      maskLine("GIVEN:           Return on the Portfolio % =       ####.####", {s.PORTRET}),
      maskLine("                          Risk-free Rate % =       ####.####", {s.RISKFREE}),
      maskLine("       Standard Deviation of the Portfolio =       ####.####", {s.STDDEV}),
      maskLine("                     Beta of the Portfolio =        ###.####", {s.BETA}),
      maskLine("                   Market Rate of Return % =       ####.####", {marketRatePercent}),
      blankLine(),
      blankLine(),
      maskLine("THEN:                     The Jensen Index =     ######.####", {round4(s.JENSEN)}),
      maskLine("                          The Sharpe Index =     ######.####", {round4(s.SHARPE)}),
      maskLine("                         The Treynor Index =     ######.####", {round4(s.TREYNOR)}),
      blankLine(),
      separatorLine(SeparatorLine::HyphenBlank77),
      blankLine(),
  };
}

}  // namespace koba
