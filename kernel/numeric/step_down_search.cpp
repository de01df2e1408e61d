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

double stepDownSearch(const StepDownPlan& plan, const std::function<bool(double trial)>& accepts) {
  double trial = plan.start;
  for (int stage = 1; stage <= plan.stages; ++stage) {
    if (stage > 1) trial += stageStep(plan, stage - 1);
    const double step = stageStep(plan, stage);
    for (;;) {
      if (trial < 0) break;
      if (trial == 0 && plan.zeroTrial == ZeroTrial::EndsStage) break;
      if (accepts(trial)) break;
      trial -= step;
    }
  }
  return trial;
}

}  // namespace koba
