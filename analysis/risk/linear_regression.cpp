/*
 * Fits the least-squares line in one pass over the observations: plain sums first, then centred
 * sums, then slope, intercept, correlation and spreads. Each stage is checked before the next
 * divides by it or takes its root, and the results stay in locals until the last check has passed.
 * The report does no fitting of its own. It prints the observations and results as they stand in
 * the state, so it belongs after a fit that was not refused.
 */
#include "analysis/risk/linear_regression.hpp"

#include <cmath>
#include <limits>
#include <span>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/rows_in_use.hpp"

namespace koba {
namespace {

// A centred sum of squares such as Sxx = sum(X^2) - (sum X)^2 / N is the
// difference of two figures near sum(X^2): equal observations such as seven
// times 0.1 leave it a few units in the last place of that sum, of either
// sign, instead of 0. Anything within the rounding error of the sum (64 units
// in its last place, a margin over the N of at most 16 additions) is no spread.
bool withinRoundingOf(double centred, double sumOfSquares) {
  // The factor comes to about 1.4e-14. Seven times 0.1 gives a sum of squares near 0.07 and so a
  // limit near 1e-15. The comparison has no absolute value, so a small negative remainder also
  // counts as no spread, and so do observations that are all 0, where both sides are 0.
  return centred <= 64 * std::numeric_limits<double>::epsilon() * sumOfSquares;
}

}  // namespace

Refusal calculateRegression(AnalysisState& capm) {
  const std::size_t rows = rowsInUse(capm.N, kMaxObservations);
  if (rows < 2) return undefinedResult(kTooFewObservations);

  double sumX = 0, sumY = 0, sumXX = 0, sumYY = 0, sumXY = 0;
  for (std::size_t i = 0; i < rows; ++i) {
    const double x = capm.X[i];
    const double y = capm.Y[i];
    sumX += x;
    sumY += y;
    sumXX += x * x;
    sumYY += y * y;
    sumXY += x * y;
  }
  // This must come before the subtractions below. Two infinite sums would subtract to NaN, and a
  // NaN compares false in the spread tests and would pass them.
  if (!allFinite({sumX, sumY, sumXX, sumYY, sumXY})) return undefinedResult(kRegressionOutOfRange);
  const double n = capm.N;
  // For the points (1,2), (2,4) and (3,5) the sums are 6, 11, 14, 45 and 25. That gives sxy = 25 -
  // 66/3 = 3, sxx = 14 - 36/3 = 2 and syy = 45 - 121/3 = 4.667.
  const double sxy = sumXY - sumX * sumY / n;
  const double sxx = sumXX - sumX * sumX / n;
  const double syy = sumYY - sumY * sumY / n;
  // The slope divides by sxx and R squared by syy, so both are tested before use. When neither X
  // nor Y varies, the message about X is the one returned.
  if (withinRoundingOf(sxx, sumXX)) return undefinedResult(kNoSpreadInX);
  if (withinRoundingOf(syy, sumYY)) return undefinedResult(kNoSpreadInY);

  const double beta = sxy / sxx;
  const double yMean = sumY / n;
  const double xMean = sumX / n;
  // This choice makes the line pass through the two means. In the example the slope is 3/2 = 1.5
  // and the intercept 3.667 - 1.5 * 2 = 0.667.
  const double yIntercept = yMean - beta * xMean;
  // A product of spreads beyond the double's range would make R 0 or infinite.
  const double spreadProduct = sxx * syy;
  // Both spreads are above 0 by now, so a product of 0 can only be underflow: 1e-170 times 1e-170
  // is below the smallest double.
  if (!std::isfinite(spreadProduct) || spreadProduct == 0) return undefinedResult(kRegressionOutOfRange);
  const double r = sxy / std::sqrt(spreadProduct);
  // beta * sxy is the part of syy that the line explains, and the bracket is what remains. In the
  // example 1 - (4.667 - 4.5) / 4.667 = 0.964, the square of R = 0.982.
  const double rSquare = 1 - (syy - beta * sxy) / syy;
  const double xVariance = sxx / (n - 1);
  const double yVariance = syy / (n - 1);
  const double xStdDev = std::sqrt(xVariance);
  const double yStdDev = std::sqrt(yVariance);
  // This is the last point at which the fit can be refused. Keep the assignments to capm below it,
  // or a refusal would leave old and new results mixed.
  if (!allFinite({beta, yMean, xMean, yIntercept, r, rSquare, xVariance, yVariance, xStdDev, yStdDev})) {
    return undefinedResult(kRegressionOutOfRange);
  }

  capm.BETA = beta;
  capm.YMEAN = yMean;
  capm.XMEAN = xMean;
  capm.YINTCPT = yIntercept;
  capm.R = r;
  capm.RSQUARE = rSquare;
  capm.xVariance = xVariance;
  capm.yVariance = yVariance;
  capm.xStdDev = xStdDev;
  capm.yStdDev = yStdDev;
  return {};
}

Report regressionReport(const AnalysisState& capm, const RegressionWording& wording) {
  const std::size_t rows = rowsInUse(capm.N, kMaxObservations);
  Report report = {
      textLine(std::string(wording.title)),
      blankLine(),
      blankLine(),
      maskLine("Number of Observations  ##", {capm.N}),
      blankLine(),
      textLine("You have entered the following values for X:"),
  };
  // The span ends at the rows in use, so array elements beyond N are not listed.
  appendNumberedRowListing(report, "X-OBS ### : #####.##    ", std::span(capm.X.data(), rows), 3, 2);
  report.push_back(textLine("You have entered the following values for Y:"));
  appendNumberedRowListing(report, "Y-OBS ### : #####.##    ", std::span(capm.Y.data(), rows), 3, 2);
  const Report results = {
      textLine("GIVEN YOUR OBSERVATIONS:"),
      blankLine(),
      textLine("The Least-Squares Regression Line, Y = A + BX, is:"),
      blankLine(),
      maskLine("                       Y = ####.### + ###.### X", {capm.YINTCPT, capm.BETA}),
      blankLine(),
      textLine("WHERE   Y = The Stock's Return, and X = the Market's Return"),
      blankLine(),
      maskLine(std::string(wording.slopeLine), {capm.BETA}),
      blankLine(),
      maskLine("                                Y Intercept = #########.###", {capm.YINTCPT}),
      maskLine("    Coefficient of Determination (R-Square) = #########.###", {capm.RSQUARE}),
      maskLine("Correlation Coefficient (R) between X and Y = #########.###", {capm.R}),
      maskLine("                Arithmetic Mean Value for X = #########.###", {capm.XMEAN}),
      maskLine("                             Variance for X = #########.###", {capm.xVariance}),
      maskLine("                   Standard Deviation for X = #########.###", {capm.xStdDev}),
      maskLine("                Arithmetic Mean Value for Y = #########.###", {capm.YMEAN}),
      maskLine("                             Variance for Y = #########.###", {capm.yVariance}),
      maskLine("                   Standard Deviation for Y = #########.###", {capm.yStdDev}),
      blankLine(),
      separatorLine(SeparatorLine::Hyphens76),
  };
  // The results are built apart and appended here because the two listings before them vary in
  // length with N.
  report.insert(report.end(), results.begin(), results.end());
  return report;
}

}  // namespace koba
