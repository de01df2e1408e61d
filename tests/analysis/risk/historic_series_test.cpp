// The historic series calculation: the worked examples, the geometric mean
// held as a fraction, and the series that have no defined statistics.

#include <gtest/gtest.h>

#include <vector>

#include "analysis/risk/historic_series.hpp"

namespace koba {
namespace {

// Fills a state with a count and percent returns, runs calculateHistoric on it and compares the
// results it writes into that same state with hand-worked figures. The returned calculation
// carries only the refusal and the CV flag, so the tests read the statistics from the state. A
// default Refusal means success. The refusal tests calculate twice on one state, first with good
// data and then with bad, because that shows whether a refusal left the earlier results standing.
HistoricState stateWith(const std::vector<double>& returnsPercent) {
  HistoricState state;
  state.count = static_cast<double>(returnsPercent.size());
  for (std::size_t i = 0; i < returnsPercent.size(); ++i) state.returnsPercent[i] = returnsPercent[i];
  return state;
}

// The flag tells two zero CVs apart: one set because the mean is 0, and one computed as 0 / 5 for
// a constant return.
struct CompleteCase {
  const char* source;
  std::vector<double> returnsPercent;
  double mean, geometricMeanPercent, variance, stdDev, cv;
  bool noMeaningfulCv;
};

TEST(HistoricSeries, CompleteCalculations) {
  const CompleteCase cases[] = {
      // 1.1 x 1.2 x 1.3 = 1.716, whose cube root is 1.197216.
      {"returns 10, 20, 30", {10, 20, 30}, 20, 19.72157673, 100, 10, 0.5, false},
      {"returns 10 and -10: mean 0, CV set to 0", {10, -10}, 0, -0.5012562893, 200, 14.14213562, 0, true},
      {"a return of -100 % leaves a growth factor of 0",
       {-100, 10},
       -45,
       -100,
       6050,
       77.78174593,
       -1.728483243,
       false},
      {"a constant return has no spread", {5, 5, 5, 5}, 5, 5, 0, 0, 0, false},
  };
  for (const CompleteCase& c : cases) {
    SCOPED_TRACE(c.source);
    HistoricState state = stateWith(c.returnsPercent);
    const HistoricCalculation calculation = calculateHistoric(state);
    EXPECT_EQ(calculation.refusal, Refusal{});
    EXPECT_EQ(calculation.noMeaningfulCv, c.noMeaningfulCv);
    EXPECT_NEAR(state.arithmeticMeanPercent, c.mean, 1e-9);
    EXPECT_NEAR(state.geometricMeanPercent, c.geometricMeanPercent, 1e-8);
    EXPECT_NEAR(state.variancePercentSquared, c.variance, 1e-9);
    EXPECT_NEAR(state.stdDevPercent, c.stdDev, 1e-8);
    EXPECT_NEAR(state.coefficientOfVariation, c.cv, 1e-9);
  }
}

struct UndefinedCase {
  const char* source;
  std::vector<double> returnsPercent;
  Refusal outcome;
};

TEST(HistoricSeries, UndefinedSeriesKeepTheEarlierResults) {
  const UndefinedCase cases[] = {
      {"no returns: the mean divides by 0", {}, undefinedResult(kTooFewReturns)},
      {"one return: the sample variance divides by 0", {12}, undefinedResult(kTooFewReturns)},
      {"one return below -100 % makes the growth factor negative",
       {-150, 10},
       undefinedResult(kGrowthFactorBelowZero)},
      {"results beyond a double", {1e308, 1e308}, undefinedResult(kHistoricTooLarge)},
  };
  for (const UndefinedCase& c : cases) {
    SCOPED_TRACE(c.source);
    HistoricState state = stateWith({10, 20, 30});
    ASSERT_EQ(calculateHistoric(state).refusal, Refusal{});
    const HistoricState before = state;
    const HistoricState entered = stateWith(c.returnsPercent);
    // Only the inputs are copied. Assigning the whole of entered would replace the stored results
    // with defaults, and the comparisons below would prove nothing.
    state.count = entered.count;
    state.returnsPercent = entered.returnsPercent;

    EXPECT_EQ(calculateHistoric(state).refusal, c.outcome);
    EXPECT_EQ(state.arithmeticMeanPercent, before.arithmeticMeanPercent);
    EXPECT_EQ(state.geometricMeanPercent, before.geometricMeanPercent);
    EXPECT_EQ(state.variancePercentSquared, before.variancePercentSquared);
    EXPECT_EQ(state.stdDevPercent, before.stdDevPercent);
    EXPECT_EQ(state.coefficientOfVariation, before.coefficientOfVariation);
  }
}

// The deviations are taken from 30 / 2.5 = 12, not from the plain average 15, which gives (-2)² +
// 8² = 68 over 1.5.
TEST(HistoricSeries, TheMeansDivideByTheCountAsEntered) {
  HistoricState state = stateWith({10, 20});
  state.count = 2.5;  // rows 1 and 2; the sums are divided by 2.5 and 1.5
  ASSERT_EQ(calculateHistoric(state).refusal, Refusal{});
  EXPECT_DOUBLE_EQ(state.arithmeticMeanPercent, 12);
  EXPECT_DOUBLE_EQ(state.variancePercentSquared, (4.0 + 64.0) / 1.5);
}

TEST(HistoricSeries, EntryAndFk5ClearTheInputsAndKeepTheResults) {
  HistoricState state = stateWith({10, 20, 30});
  ASSERT_EQ(calculateHistoric(state).refusal, Refusal{});
  clearHistoricInputs(state);
  EXPECT_EQ(state.count, 0);
  // Runs over the whole array, so rows beyond the three filled ones must be 0 too.
  for (const double r : state.returnsPercent) EXPECT_EQ(r, 0);
  EXPECT_EQ(state.arithmeticMeanPercent, 20);
  EXPECT_EQ(state.variancePercentSquared, 100);
  EXPECT_EQ(state.coefficientOfVariation, 0.5);
}

}  // namespace
}  // namespace koba
