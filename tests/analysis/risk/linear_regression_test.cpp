// The regression calculation on AnalysisState: the worked examples, the
// observations that give no line, and what it leaves in the shared record.

#include <gtest/gtest.h>

#include <vector>

#include "analysis/risk/linear_regression.hpp"
#include "tests/support/error_command_length.hpp"

namespace koba {
namespace {

// Builds an AnalysisState from paired X and Y values, runs calculateRegression on it and reads the
// line, correlation and spreads back from the same record. The call itself returns just a Refusal,
// whose default value means a line was fitted. Refusal cases first fit a good line, then swap in
// bad observations and check that the earlier figures survive. The two vectors must be equally
// long, since N and the loop follow x alone.
AnalysisState stateWith(const std::vector<double>& x, const std::vector<double>& y) {
  AnalysisState capm;
  capm.N = static_cast<double>(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    capm.X[i] = x[i];
    capm.Y[i] = y[i];
  }
  return capm;
}

// The expected figures follow the order of the initialisers below, so a new field has to be added
// at the same place in each case.
struct FitCase {
  const char* source;
  std::vector<double> x, y;
  double beta, intercept, r, rSquare, xMean, yMean, xVariance, yVariance, xStdDev, yStdDev;
};

// For X 1..4 the sums are Sxy = 4 and Sxx = Syy = 5, so the slope is 4 / 5 = 0.8, the intercept
// 2.5 - 0.8 x 2.5 = 0.5 and each variance 5 / 3. The falling line shows that R takes the sign of
// the slope while RSQUARE stays positive.
TEST(LinearRegression, FitsTheWorkedExamples) {
  const FitCase cases[] = {
      {"Y = 2 X exactly", {1, 2, 3}, {2, 4, 6}, 2, 0, 1, 1, 2, 4, 1, 4, 1, 2},
      {"X 1..4 against Y 1, 3, 2, 4",
       {1, 2, 3, 4},
       {1, 3, 2, 4},
       0.8,
       0.5,
       0.8,
       0.64,
       2.5,
       2.5,
       1.666666667,
       1.666666667,
       1.290994449,
       1.290994449},
      {"a falling line", {0, 10}, {5, -5}, -1, 5, -1, 1, 5, 0, 50, 50, 7.071067812, 7.071067812},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.source);
    AnalysisState capm = stateWith(c.x, c.y);
    EXPECT_EQ(calculateRegression(capm), Refusal{});
    EXPECT_NEAR(capm.BETA, c.beta, 1e-12);
    EXPECT_NEAR(capm.YINTCPT, c.intercept, 1e-12);
    EXPECT_NEAR(capm.R, c.r, 1e-12);
    EXPECT_NEAR(capm.RSQUARE, c.rSquare, 1e-12);
    EXPECT_NEAR(capm.XMEAN, c.xMean, 1e-12);
    EXPECT_NEAR(capm.YMEAN, c.yMean, 1e-12);
    // The variances and deviations get a wider tolerance because their expected values are written
    // to nine decimals, such as 1.666666667 for 5 / 3.
    EXPECT_NEAR(capm.xVariance, c.xVariance, 1e-9);
    EXPECT_NEAR(capm.yVariance, c.yVariance, 1e-9);
    EXPECT_NEAR(capm.xStdDev, c.xStdDev, 1e-9);
    EXPECT_NEAR(capm.yStdDev, c.yStdDev, 1e-9);
  }
}

// N is given apart from the vectors so that a case can use a fractional count, such as 1.5 with
// two observations supplied.
struct NoLineCase {
  const char* source;
  double n;
  std::vector<double> x, y;
  Refusal outcome;
};

// The range cases fail at different points. With X 0 and 1e200 the square is already 1e400. With
// 1e100, 2e100, 3e100 each spread is a finite 2e200, but their product 4e400 overflows; the small
// counterpart gives 4e-400, which becomes 0.
TEST(LinearRegression, ObservationsWithoutALineKeepTheEarlierResults) {
  const NoLineCase cases[] = {
      {"N = 0", 0, {}, {}, undefinedResult(kTooFewObservations)},
      {"N below 1 asks no rows", 0.5, {}, {}, undefinedResult(kTooFewObservations)},
      {"one observation: no line, and the variances divide by N - 1 = 0",
       1,
       {4},
       {7},
       undefinedResult(kTooFewObservations)},
      {"N = 1.5 uses one row", 1.5, {4, 5}, {7, 8}, undefinedResult(kTooFewObservations)},
      {"all X equal", 3, {2, 2, 2}, {1, 2, 3}, undefinedResult(kNoSpreadInX)},
      {"all Y equal", 3, {1, 2, 3}, {5, 5, 5}, undefinedResult(kNoSpreadInY)},
      // Three times 0.1 leaves Sxx at -3.5e-18 in binary arithmetic, seven times 0.1 at
      // +1.4e-17 (which gave BETA 32 and R 2.25D-08): either sign is no spread.
      {"X equal up to rounding, below 0", 3, {0.1, 0.1, 0.1}, {1, 2, 3}, undefinedResult(kNoSpreadInX)},
      {"X equal up to rounding, above 0",
       7,
       {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
       {1, 2, 3, 4, 5, 6, 7},
       undefinedResult(kNoSpreadInX)},
      {"Y equal up to rounding, below 0", 3, {1, 2, 3}, {0.1, 0.1, 0.1}, undefinedResult(kNoSpreadInY)},
      {"Y equal up to rounding, above 0",
       7,
       {1, 2, 3, 4, 5, 6, 7},
       {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
       undefinedResult(kNoSpreadInY)},
      {"results beyond a double", 2, {0, 1e200}, {0, 1}, undefinedResult(kRegressionOutOfRange)},
      {"a product of spreads that overflows",
       3,
       {1e100, 2e100, 3e100},
       {1e100, 2e100, 3e100},
       undefinedResult(kRegressionOutOfRange)},
      {"a product of spreads that underflows",
       3,
       {1e-100, 2e-100, 3e-100},
       {1e-100, 2e-100, 3e-100},
       undefinedResult(kRegressionOutOfRange)},
  };
  for (const NoLineCase& c : cases) {
    SCOPED_TRACE(c.source);
    AnalysisState capm = stateWith({1, 2, 3}, {2, 4, 6});
    ASSERT_EQ(calculateRegression(capm), Refusal{});
    const AnalysisState before = capm;
    const AnalysisState entered = stateWith(c.x, c.y);
    // Takes the count from the case, not from entered, whose N is the vector length and would turn
    // 1.5 into 2.
    capm.N = c.n;
    capm.X = entered.X;
    capm.Y = entered.Y;

    EXPECT_EQ(calculateRegression(capm), c.outcome);
    EXPECT_EQ(capm.BETA, before.BETA);
    EXPECT_EQ(capm.YINTCPT, before.YINTCPT);
    EXPECT_EQ(capm.R, before.R);
    EXPECT_EQ(capm.RSQUARE, before.RSQUARE);
    EXPECT_EQ(capm.XMEAN, before.XMEAN);
    EXPECT_EQ(capm.YMEAN, before.YMEAN);
    EXPECT_EQ(capm.xVariance, before.xVariance);
    EXPECT_EQ(capm.yStdDev, before.yStdDev);
  }
}

// Covers the four reasons that the refusal cases above expect. The list is kept by hand, so a new
// reason must be added here to be checked.
TEST(LinearRegression, EveryStopReasonFitsAnErrorLine) {
  for (const std::string_view because :
       {kTooFewObservations, kNoSpreadInX, kNoSpreadInY, kRegressionOutOfRange}) {
    SCOPED_TRACE(because);
    EXPECT_TRUE(fitsAnErrorCommand(because));
  }
}

// Guards the other side of the no-spread test: a threshold raised too far would refuse these close
// but distinct X values.
TEST(LinearRegression, ASmallButRealSpreadStillFitsItsLine) {
  // X 100, 100.001, 100.002: Sxx = 2e-6 against a sum of squares of 30000.6,
  // far above its rounding error of about 4e-10. Y rises 1 per 0.001 of X; the
  // sums' cancellation costs the slope about seven of its digits.
  AnalysisState capm = stateWith({100, 100.001, 100.002}, {1, 2, 3});
  ASSERT_EQ(calculateRegression(capm), Refusal{});
  EXPECT_NEAR(capm.BETA, 1000, 0.01);
  EXPECT_NEAR(capm.R, 1, 1e-6);
}

TEST(LinearRegression, LeavesTheCapmInputsAlone) {
  AnalysisState capm = stateWith({1, 2, 3}, {2, 4, 6});
  // Three different values, so that overwriting one with another would also show.
  capm.RFRATE = 6;
  capm.MKTRATE = 12;
  capm.REQRATE = 9;
  ASSERT_EQ(calculateRegression(capm), Refusal{});
  EXPECT_EQ(capm.RFRATE, 6);
  EXPECT_EQ(capm.MKTRATE, 12);
  EXPECT_EQ(capm.REQRATE, 9);
}

}  // namespace
}  // namespace koba
