// The probability distribution calculation: the figures of the worked
// examples, the 100 % total with its tolerance, and what a stopped
// calculation leaves behind.

#include <gtest/gtest.h>

#include <vector>

#include "analysis/risk/probability_distribution.hpp"

namespace koba {
namespace {

// Turns pairs of return and probability into a ProbabilityState, runs calculateProbability and
// checks the figures it stores there. Cases state probabilities in percent, while the state holds
// fractions, and stateWith converts between them. Success is a default Refusal; a stop is either a
// failed check, for a wrong total, or an undefined result. The tests for stops begin with a good
// calculation so that kept results can be told from fresh ones.
struct Outcome {
  double returnPercent;
  double probabilityPercent;
};

ProbabilityState stateWith(const std::vector<Outcome>& outcomes) {
  ProbabilityState state;
  state.count = static_cast<double>(outcomes.size());
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    state.returnsPercent[i] = outcomes[i].returnPercent;
    state.probabilityFractions[i] = outcomes[i].probabilityPercent / 100;
  }
  return state;
}

struct CompleteCase {
  const char* source;
  std::vector<Outcome> outcomes;
  double expectedValue, variance, stdDev, cv;
  bool noMeaningfulCv;
};

// The variance weights squared deviations by probability and divides by no count: 10 and 20 at 50
// % give 0.5 x 25 + 0.5 x 25 = 25. A total of 99.999 % is accepted but not scaled up to 100, hence
// 19.9998 and not 20.
TEST(ProbabilityDistribution, CompleteCalculations) {
  const CompleteCase cases[] = {
      {"two outcomes 10 and 20 at 50 % each", {{10, 50}, {20, 50}}, 15, 25, 5, 1.0 / 3, false},
      // 33.333 % of 10, 20 and 30, worked out by hand: 0.33333 x 60 and the squared deviations.
      {"99.999 % lies within the tolerance",
       {{10, 33.333}, {20, 33.333}, {30, 33.333}},
       19.9998,
       66.66600004,
       8.164924987,
       0.4082503318,
       false},
      {"expected value exactly 0: CV set to 0", {{-10, 50}, {10, 50}}, 0, 100, 10, 0, true},
      {"a sure outcome has no spread", {{7.5, 100}}, 7.5, 0, 0, 0, false},
  };
  for (const CompleteCase& c : cases) {
    SCOPED_TRACE(c.source);
    ProbabilityState state = stateWith(c.outcomes);
    const ProbabilityCalculation calculation = calculateProbability(state);
    EXPECT_EQ(calculation.refusal, Refusal{});
    EXPECT_EQ(calculation.noMeaningfulCv, c.noMeaningfulCv);
    EXPECT_NEAR(state.expectedValuePercent, c.expectedValue, 1e-9);
    EXPECT_NEAR(state.variancePercentSquared, c.variance, 1e-8);
    EXPECT_NEAR(state.stdDevPercent, c.stdDev, 1e-9);
    EXPECT_NEAR(state.coefficientOfVariation, c.cv, 1e-9);
  }
}

struct StoppedCase {
  const char* source;
  std::vector<Outcome> outcomes;
  Refusal outcome;
};

// The negative probabilities add up to 100 %, so that case passes the total check and stops only
// at the variance of -200.
TEST(ProbabilityDistribution, AStoppedCalculationKeepsTheLastResults) {
  const StoppedCase cases[] = {
      {"99.9 % is rejected", {{10, 33.3}, {20, 33.3}, {30, 33.3}}, failedCheck(kNotTotal100)},
      {"100.1 % is rejected", {{10, 50.1}, {20, 50}}, failedCheck(kNotTotal100)},
      {"no outcomes total 0 %", {}, failedCheck(kNotTotal100)},
      // -100 % on 0 and 200 % on 10: mean 20, variance -400 + 200.
      {"negative probabilities give a negative variance",
       {{0, -100}, {10, 200}},
       undefinedResult(kNegativeVariance)},
  };
  for (const StoppedCase& c : cases) {
    SCOPED_TRACE(c.source);
    ProbabilityState state = stateWith({{10, 50}, {20, 50}});
    ASSERT_EQ(calculateProbability(state).refusal, Refusal{});
    const ProbabilityState entered = stateWith(c.outcomes);
    // Replaces the three inputs alone, leaving the results of the first calculation in place for
    // the checks below.
    state.count = entered.count;
    state.returnsPercent = entered.returnsPercent;
    state.probabilityFractions = entered.probabilityFractions;

    EXPECT_EQ(calculateProbability(state).refusal, c.outcome);
    EXPECT_EQ(state.expectedValuePercent, 15);
    EXPECT_EQ(state.variancePercentSquared, 25);
    EXPECT_EQ(state.stdDevPercent, 5);
    EXPECT_EQ(state.coefficientOfVariation, 1.0 / 3);
  }
}

// The expected value is 0 here, but the squared deviations reach 1e600. The state is new, so the
// zeros are its initial values.
TEST(ProbabilityDistribution, OverflowingResultsAreNotStored) {
  ProbabilityState state = stateWith({{1e300, 50}, {-1e300, 50}});
  EXPECT_EQ(calculateProbability(state).refusal, undefinedResult(kProbabilityTooLarge));
  EXPECT_EQ(state.variancePercentSquared, 0);
  EXPECT_EQ(state.stdDevPercent, 0);
}

// Reading the third row would raise the total to 199 % and cause a refusal, so success shows that
// 2.5 is not rounded up.
TEST(ProbabilityDistribution, TheCountIsUsedAsEnteredUpToTheRowsThatExist) {
  ProbabilityState state = stateWith({{10, 50}, {20, 50}, {99, 99}});
  state.count = 2.5;  // rows 1 and 2
  EXPECT_EQ(calculateProbability(state).refusal, Refusal{});
  EXPECT_EQ(state.expectedValuePercent, 15);
}

}  // namespace
}  // namespace koba
