/*
 * Computes the standard deviation of a two-stock portfolio from the variance formula and prints it
 * with its entries. weightsTotalHundred is a separate test for the form; portfolioDeviation does
 * not call it. The result is returned rather than stored, and deviationReport prints what the
 * caller has kept in the record.
 */
#include "analysis/portfolio/portfolio_deviation.hpp"

#include <cmath>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/percent.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {

bool weightsTotalHundred(const PortfolioState& s) {
  const double sum = s.WEIGHTA + s.WEIGHTB;
  // The margin lets rounded weights through: 33.33333 and 66.66666 pass, while 33.33 and 66.66
  // total 99.99 and fail.
  return !(sum - 0.0001 > 100 || sum + 0.0001 < 100);
}

DeviationResult portfolioDeviation(const PortfolioState& s) {
  const double weightA = percentToFraction(s.WEIGHTA, RateScaling::TimesHundredth);
  const double weightB = percentToFraction(s.WEIGHTB, RateScaling::TimesHundredth);
  // Weights 60 and 40, deviations 10 and 20 and correlation 0.5 give a = 36, b = 64, c = 48, a
  // variance of 148 and a deviation of 12.1655. The 0.0002 in c is the formula's 2 divided by 100
  // for each percent weight.
  const double a = weightA * weightA * s.STDDEVA * s.STDDEVA;
  const double b = weightB * weightB * s.STDDEVB * s.STDDEVB;
  // The covariance term 2 wA wB rho sA sB with both weights in percent.
  const double c = s.WEIGHTB * s.WEIGHTA * s.CORCOEF * s.STDDEVB * s.STDDEVA * 0.0002;
  const double variance = a + b + c;
  if (variance < -0.00001) return {.refusal = undefinedResult(kCorrelationOutOfRange)};
  // Rounding can leave a variance just below 0 when the stocks cancel out; taking it as 0 keeps a
  // negative number out of the root.
  const double deviation = variance > 0.00001 ? std::pow(variance, 0.5) : 0;
  // The variance is tested too: a NaN fails both comparisons above and would otherwise come out as
  // a deviation of 0.
  if (!allFinite({variance, deviation})) return {.refusal = undefinedResult(kDeviationTooLarge)};
  return {.deviation = deviation};
}

Report deviationReport(const PortfolioState& s) {
  return {
      textLine("***                       PORTFOLIO STANDARD DEVIATION                   ***"),
      blankLine(),
      blankLine(),
      maskLine("GIVEN:    Weight of Stock A in Portfolio % =        ###.####", {s.WEIGHTA}),
      maskLine("             Standard Deviation of Stock A =        ###.####", {s.STDDEVA}),
      maskLine("          Weight of Stock B in Portfolio % =        ###.####", {s.WEIGHTB}),
      maskLine("             Standard Deviation of Stock B =        ###.####", {s.STDDEVB}),
      maskLine(" Correlation Coef. of Stock A with Stock B =         ##.####", {s.CORCOEF}),
      blankLine(),
      blankLine(),
      maskLine("THEN:         Portfolio Standard Deviation =     ######.####",
               {round4(s.portfolioDeviation)}),
      blankLine(),
      separatorLine(SeparatorLine::HyphenBlank77),
      blankLine(),
  };
}

}  // namespace koba
