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

double finalStep(const StepDownPlan& plan) { return plan.firstStep / std::pow(10.0, plan.stages - 1); }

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

// Roots spread evenly over [0, start] (golden-ratio steps) and never within
// rounding distance of a grid point, as the calculators' roots are.
std::vector<double> offGridRootsUpTo(double start) {
  std::vector<double> roots;
  for (int i = 1; i <= 200; ++i) roots.push_back(start * std::fmod(i * 0.6180339887498949, 1.0));
  return roots;
}

// Roots exactly on grid points, where the stepped trial value may land a unit
// in the last place above the root.
std::vector<double> gridRootsUpTo(double start) { return {0.0, start / 4, start / 2, start}; }

// Trial values come from sums of decimal steps in binary, so a bound may be
// missed by a few units in the last place.
constexpr double kSlack = 1e-12;

TEST(StepDownSearch, TruncatesDownToTheFinalGridBelowTheRoot) {
  for (const PlanCase& p : kPlans) {
    const double h = finalStep(p.plan);
    std::vector<double> roots = offGridRootsUpTo(p.plan.start);
    for (double root : gridRootsUpTo(p.plan.start)) {
      if (root > 0 || p.plan.zeroTrial == ZeroTrial::Evaluate) roots.push_back(root);
    }
    for (double root : roots) {
      SCOPED_TRACE(testing::Message() << p.name << ", root " << root);
      const SearchRun r = run(p.plan, root);
      EXPECT_LE(r.result, root);
      EXPECT_GT(r.result, root - h - kSlack);
      // A root of exactly 0 may be passed by a unit in the last place, below zero.
      if (root > 0) {
        EXPECT_EQ(r.limit, SearchLimit::None);
      }
    }
  }
}

TEST(StepDownSearch, RootAboveTheStartStopsAtTheCeiling) {
  // Just below the ceiling the last stage steps down once: within the limits.
  for (const PlanCase& p : kPlans) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(run(p.plan, p.ceiling - finalStep(p.plan) / 2).limit, SearchLimit::None);
  }
  for (const PlanCase& p : kPlans) {
    for (double root : {p.ceiling + 1e-6, p.ceiling * 2, 100.0}) {
      SCOPED_TRACE(testing::Message() << p.name << ", root " << root);
      const SearchRun r = run(p.plan, root);
      EXPECT_NEAR(r.result, p.ceiling, kSlack);
      EXPECT_EQ(r.limit, SearchLimit::Ceiling);
    }
  }
}

TEST(StepDownSearch, NegativeRootEndsJustBelowZero) {
  for (const PlanCase& p : kPlans) {
    const double h = finalStep(p.plan);
    for (double root : {-1e-9, -0.05, -5.0}) {
      SCOPED_TRACE(testing::Message() << p.name << ", root " << root);
      const SearchRun r = run(p.plan, root);
      EXPECT_LT(r.result, 0.0);
      EXPECT_GE(r.result, -h - kSlack);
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

  const SearchRun fromZero =
      run({.start = 0.0, .firstStep = 0.1, .stages = 1, .zeroTrial = ZeroTrial::EndsStage}, -1.0);
  EXPECT_EQ(fromZero.result, 0.0);
  EXPECT_EQ(fromZero.limit, SearchLimit::None);
  EXPECT_EQ(fromZero.test.evaluations, 0);
}

}  // namespace
}  // namespace koba
