#include "kernel/numeric/step_down_search.hpp"

#include <cassert>
#include <cmath>

namespace koba {
namespace {

// The search counts in whole units of its final step and divides by the units
// in one: 10^6 for six stages from 0.1. Each trial value is then one correctly
// rounded quotient, the double nearest its decimal grid point, where repeated
// subtraction of a binary step would drift below the grid.
struct DecimalGrid {
  double unitsPerOne;    // 1 / h(stages), a whole number (10^6 for six stages from 0.1)
  long long firstUnits;  // h(1) in units
  long long startUnits;

  double value(long long units) const { return static_cast<double>(units) / unitsPerOne; }
  long long stepUnits(int stage) const {
    long long units = firstUnits;
    for (int k = 1; k < stage; ++k) units /= 10;
    return units;
  }
};

DecimalGrid gridOf(const StepDownPlan& plan) {
  const double unitsPerOne = std::round(std::pow(10.0, plan.stages - 1) / plan.firstStep);
  const DecimalGrid grid{.unitsPerOne = unitsPerOne,
                         .firstUnits = std::llround(plan.firstStep * unitsPerOne),
                         .startUnits = std::llround(plan.start * unitsPerOne)};
  // Every stage's step is a whole number of units and the start lies on the grid.
  assert(grid.stepUnits(plan.stages) == 1 && grid.value(grid.firstUnits) == plan.firstStep &&
         grid.value(grid.startUnits) == plan.start);
  return grid;
}

}  // namespace

SearchResult stepDownSearch(const StepDownPlan& plan, const std::function<bool(double trial)>& accepts) {
  const DecimalGrid grid = gridOf(plan);
  long long trial = grid.startUnits;
  // Stays true while every stage ends by accepting its very first trial value.
  bool acceptedEveryFirstTrial = true;
  bool lastStageAccepted = false;
  for (int stage = 1; stage <= plan.stages; ++stage) {
    if (stage > 1) trial += grid.stepUnits(stage - 1);
    const long long step = grid.stepUnits(stage);
    for (bool firstTrial = true;; firstTrial = false) {
      if (trial < 0 || (trial == 0 && plan.zeroTrial == ZeroTrial::EndsStage)) {
        acceptedEveryFirstTrial = false;
        lastStageAccepted = false;
        break;
      }
      if (accepts(grid.value(trial))) {
        acceptedEveryFirstTrial = acceptedEveryFirstTrial && firstTrial;
        lastStageAccepted = true;
        break;
      }
      trial -= step;
    }
  }
  const double value = grid.value(trial);
  if (!lastStageAccepted) return {value, SearchLimit::BelowZero};
  if (!acceptedEveryFirstTrial) return {value, SearchLimit::None};
  // One final step above the ceiling tells a root that truncates to the
  // ceiling itself (a true result) from one the search cannot reach.
  return {value, accepts(grid.value(trial + 1)) ? SearchLimit::Ceiling : SearchLimit::None};
}

}  // namespace koba
