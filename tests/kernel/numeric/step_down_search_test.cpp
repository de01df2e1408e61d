#include "kernel/numeric/step_down_search.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace koba {
namespace {

// A test that accepts every trial value at or below the root and refuses the rest.
struct RootTest {
  double root;
  int evaluations = 0;
  std::vector<double> trials;

  bool operator()(double trial) {
    ++evaluations;
    trials.push_back(trial);
    return trial <= root;
  }
};

struct SearchRun {
  double result;
  SearchLimit limit;
  RootTest test;
};

SearchRun run(const StepDownPlan& plan, double root) {
  RootTest test{.root = root, .evaluations = 0, .trials = {}};
  const SearchResult result = stepDownSearch(plan, [&test](double t) { return test(t); });
  return {result.value, result.limit, test};
}

// Grid points per unit: 10^6 for both plans in use.
double unitsPerOne(const StepDownPlan& plan) {
  return std::round(std::pow(10.0, plan.stages - 1) / plan.firstStep);
}

// The double nearest the grid point j / unitsPerOne: one correctly rounded division.
double gridPoint(const StepDownPlan& plan, long long j) { return static_cast<double>(j) / unitsPerOne(plan); }

// The two plans the calculators use: rates from 2 (200 %) and volatilities from 0.4.
struct PlanCase {
  const char* name;
  StepDownPlan plan;
  double ceiling;  // start + h(1) + ... + h(K-1)
};

const std::array kPlans{
    PlanCase{"rate", {.start = 2.0, .firstStep = 0.1, .stages = 6}, 2.11111},
    PlanCase{"volatility", {.start = 0.4, .firstStep = 0.01, .stages = 5}, 0.41111},
    PlanCase{"rate, zero ends stage",
             {.start = 2.0, .firstStep = 0.1, .stages = 6, .zeroTrial = ZeroTrial::EndsStage},
             2.11111},
};

// Roots spread evenly over [0, start] (golden-ratio steps), none within
// rounding distance of a grid point: the result is the grid point below.
std::vector<double> offGridRootsUpTo(double start) {
  std::vector<double> roots;
  for (int i = 1; i <= 200; ++i) roots.push_back(start * std::fmod(i * 0.6180339887498949, 1.0));
  return roots;
}

// Roots that are grid points themselves, with the millionth digit 5 among
// them (the ties of a three-decimal percent): the result is the root, exactly.
std::vector<long long> gridRootUnits(const StepDownPlan& plan) {
  const long long start = std::llround(plan.start * unitsPerOne(plan));
  std::vector<long long> units{start, start / 2, start / 4, 2845, 95395, 216505, 5, 1, 100000, 1000};
  if (plan.zeroTrial == ZeroTrial::Evaluate) units.push_back(0);
  return units;
}

TEST(StepDownSearch, TruncatesDownToTheFinalGridBelowTheRoot) {
  for (const PlanCase& p : kPlans) {
    const double perOne = unitsPerOne(p.plan);
    for (double root : offGridRootsUpTo(p.plan.start)) {
      SCOPED_TRACE(testing::Message() << p.name << ", root " << root);
      const SearchRun r = run(p.plan, root);
      EXPECT_EQ(r.result, std::floor(root * perOne) / perOne);
      EXPECT_EQ(r.limit, SearchLimit::None);
    }
  }
}

TEST(StepDownSearch, ARootOnTheGridIsFoundExactly) {
  for (const PlanCase& p : kPlans) {
    for (long long j : gridRootUnits(p.plan)) {
      const double root = gridPoint(p.plan, j);
      SCOPED_TRACE(testing::Message() << p.name << ", root " << root);
      const SearchRun r = run(p.plan, root);
      EXPECT_EQ(r.result, root);
      EXPECT_EQ(r.limit, SearchLimit::None);
    }
  }
}

TEST(StepDownSearch, EveryTrialValueIsTheDoubleNearestItsGridPoint) {
  for (const PlanCase& p : kPlans) {
    const double perOne = unitsPerOne(p.plan);
    for (double root : {0.0028455, 0.1234567, 0.0954, -1.0, 5.0}) {
      SCOPED_TRACE(testing::Message() << p.name << ", root " << root);
      for (double trial : run(p.plan, root).test.trials) {
        EXPECT_EQ(trial, gridPoint(p.plan, std::llround(trial * perOne))) << trial;
      }
    }
  }
}

TEST(StepDownSearch, RootAboveTheStartStopsAtTheCeiling) {
  // Just below the ceiling the last stage steps down once; at the ceiling or
  // less than one final step above it the ceiling is the root truncated: both
  // within the limits.
  for (const PlanCase& p : kPlans) {
    const double finalStep = 1 / unitsPerOne(p.plan);
    const struct {
      double root, result;
    } within[] = {{p.ceiling - 0.5 * finalStep, p.ceiling - finalStep},
                  {p.ceiling, p.ceiling},
                  {p.ceiling + 0.5 * finalStep, p.ceiling}};
    for (const auto& w : within) {
      SCOPED_TRACE(testing::Message() << p.name << ", root " << w.root);
      const SearchRun r = run(p.plan, w.root);
      EXPECT_NEAR(r.result, w.result, 1e-12);
      EXPECT_EQ(r.limit, SearchLimit::None);
    }
  }
  for (const PlanCase& p : kPlans) {
    // From one final step above the ceiling the root lies beyond the search's reach.
    const double nextGridPoint = gridPoint(p.plan, std::llround(p.ceiling * unitsPerOne(p.plan)) + 1);
    for (double root : {nextGridPoint, p.ceiling * 2, 100.0}) {
      SCOPED_TRACE(testing::Message() << p.name << ", root " << root);
      const SearchRun r = run(p.plan, root);
      EXPECT_EQ(r.result, p.ceiling);
      EXPECT_EQ(r.limit, SearchLimit::Ceiling);
    }
  }
}

TEST(StepDownSearch, NegativeRootEndsOnTheFirstGridPointBelowZero) {
  for (const PlanCase& p : kPlans) {
    // Where a trial of 0 ends the stage, every stage stops on 0 itself.
    const double expected = p.plan.zeroTrial == ZeroTrial::EndsStage ? 0.0 : -0.000001;
    for (double root : {-1e-9, -0.05, -5.0}) {
      SCOPED_TRACE(testing::Message() << p.name << ", root " << root);
      const SearchRun r = run(p.plan, root);
      EXPECT_EQ(r.result, expected);
      EXPECT_EQ(r.limit, SearchLimit::BelowZero);
    }
  }
}

TEST(StepDownSearch, EvaluationsStayWithinEachStagesBudget) {
  const StepDownPlan full{.start = 2.0, .firstStep = 0.1, .stages = 6};
  std::vector<double> roots = offGridRootsUpTo(full.start);
  roots.insert(roots.end(), {-1.0, 3.0});
  for (double root : roots) {
    SCOPED_TRACE(testing::Message() << "root " << root);
    // A search of k stages repeats the first k - 1 stages of a longer one, so the
    // difference of two counts is the last stage's own count.
    int previousCount = 0;
    for (int stages = 1; stages <= full.stages; ++stages) {
      StepDownPlan plan = full;
      plan.stages = stages;
      const int count = run(plan, root).test.evaluations;
      EXPECT_LE(count - previousCount, stages == 1 ? 21 : 11) << "stage " << stages;
      previousCount = count;
    }
    EXPECT_LE(previousCount, 76);
  }
}

TEST(StepDownSearch, ZeroEndsTheStageUnevaluatedWhenThePlanSaysSo) {
  // Steps of 0.5 from 2 reach exactly 0 in the first stage.
  StepDownPlan plan{.start = 2.0, .firstStep = 0.5, .stages = 3};
  auto evaluatedZero = [](const SearchRun& r) {
    for (double t : r.test.trials) {
      if (t == 0) return true;
    }
    return false;
  };

  ASSERT_TRUE(evaluatedZero(run(plan, -1.0)));

  plan.zeroTrial = ZeroTrial::EndsStage;
  for (double root : {-1.0, 0.0, 0.3}) {
    SCOPED_TRACE(testing::Message() << "root " << root);
    EXPECT_FALSE(evaluatedZero(run(plan, root)));
  }

  // Nothing tried, nothing accepted.
  const SearchRun fromZero =
      run({.start = 0.0, .firstStep = 0.1, .stages = 1, .zeroTrial = ZeroTrial::EndsStage}, -1.0);
  EXPECT_EQ(fromZero.result, 0.0);
  EXPECT_EQ(fromZero.limit, SearchLimit::BelowZero);
  EXPECT_EQ(fromZero.test.evaluations, 0);
}

}  // namespace
}  // namespace koba
