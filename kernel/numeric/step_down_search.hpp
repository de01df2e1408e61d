#pragma once
// The decimal step-down root search behind the growth-rate, yield,
// implied-volatility and yield-to-maturity calculators.
//
// Stage k (1..stages) steps down by firstStep / 10^(k-1). Each stage after the
// first restarts one step of the previous stage above where that stage stopped,
// then lowers the trial value until the test accepts it or it falls below 0.
// For a test that refuses every value above a root and accepts every value at or
// below it:
//  - with 0 <= root <= start the result is the largest point of the final grid
//    not above the root: it truncates downwards and never rounds up;
//  - a root above start is not followed further than the ceiling start +
//    h(1) + ... + h(stages-1) (2.11111 for start 2, step 0.1, six stages);
//    callers cap after. A root less than one final step above the ceiling
//    truncates to the ceiling: that is a result within the limits;
//  - a root below 0 gives -h(stages), the first grid point below 0, or exactly
//    0 when a trial of 0 ends the stage unevaluated: every stage then stops
//    there, so the search ends on the grid point 0 itself.
// The result says which of the two limits it met, so that callers refuse it
// with their own message.
// The first stage evaluates the test at most start / firstStep + 1 times, every
// later stage at most 11 times; a search that reaches the ceiling tries one
// more value, one final step above it. Every trial value, and the result, is the
// double nearest its decimal grid point (0.002845 itself, not a value a few
// units in the last place below it), so a figure rounded from it keeps a
// decimal tie a tie. The plan must be decimal: firstStep a power of ten, start
// a whole number of final steps.

#include <functional>

namespace koba {

enum class ZeroTrial {
  Evaluate,   // a trial value of exactly 0 is given to the test like any other
  EndsStage,  // a trial value of exactly 0 ends the stage unevaluated (the test divides by it)
};

struct StepDownPlan {
  double start;
  double firstStep;
  int stages;
  ZeroTrial zeroTrial = ZeroTrial::Evaluate;
};

enum class SearchLimit {
  None,       // the value lies within the searched range
  BelowZero,  // the test refused every trial value tried: the value is -h(stages), or 0 (EndsStage)
  Ceiling,    // every stage accepted its first trial, and one final step above: the root lies higher
};

struct SearchResult {
  double value = 0;
  SearchLimit limit = SearchLimit::None;
};

SearchResult stepDownSearch(const StepDownPlan& plan, const std::function<bool(double trial)>& accepts);

}  // namespace koba
