#include "kernel/numeric/step_down_search.hpp"

#include <cmath>

namespace koba {
namespace {

// Dividing by an exact power of ten keeps every stage's step as close to its
// decimal value as a double allows; repeated multiplying by 0.1 drifts.
double stageStep(const StepDownPlan& plan, int stage) {
  return plan.firstStep / std::pow(10.0, stage - 1);
}

}  // namespace

SearchResult stepDownSearch(const StepDownPlan& plan, const std::function<bool(double trial)>& accepts) {
  double trial = plan.start;
  // Stays true while every stage ends by accepting its very first trial value.
  bool acceptedEveryFirstTrial = true;
  for (int stage = 1; stage <= plan.stages; ++stage) {
    if (stage > 1) trial += stageStep(plan, stage - 1);
    const double step = stageStep(plan, stage);
    for (bool firstTrial = true;; firstTrial = false) {
      if (trial < 0 || (trial == 0 && plan.zeroTrial == ZeroTrial::EndsStage)) {
        acceptedEveryFirstTrial = false;
        break;
      }
      if (accepts(trial)) {
        acceptedEveryFirstTrial = acceptedEveryFirstTrial && firstTrial;
        break;
      }
      trial -= step;
    }
  }
  if (trial < 0) return {trial, SearchLimit::BelowZero};
  return {trial, acceptedEveryFirstTrial ? SearchLimit::Ceiling : SearchLimit::None};
}

}  // namespace koba
