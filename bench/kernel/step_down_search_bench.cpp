// The step-down search on its decimal grid (whole millionths, one division per
// trial) against the same search stepping by repeated subtraction of a binary
// step, as it once did. Both run the same stages and trials through the same
// std::function test; the counter "ratio" is grid time over subtraction time
// (the aim: 1.2 at most). Two tests: the growth rate's (1 + t)^60 <= R, as the
// calculators pay for it, and a bare comparison, where the stepping is all
// there is to measure.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>

#include "kernel/numeric/step_down_search.hpp"

namespace koba {
namespace {

constexpr StepDownPlan kRatePlan{.start = 2, .firstStep = 0.1, .stages = 6};

double subtractingSearch(const StepDownPlan& plan, const std::function<bool(double)>& accepts) {
  double trial = plan.start;
  for (int stage = 1; stage <= plan.stages; ++stage) {
    if (stage > 1) trial += plan.firstStep / std::pow(10.0, stage - 2);
    const double step = plan.firstStep / std::pow(10.0, stage - 1);
    while (trial >= 0 && !(trial == 0 && plan.zeroTrial == ZeroTrial::EndsStage) && !accepts(trial))
      trial -= step;
  }
  return trial;
}

// Roots spread over the searched range, so that every stage takes its share of steps.
std::array<double, 64> spreadRoots() {
  std::array<double, 64> roots{};
  for (std::size_t i = 0; i < roots.size(); ++i)
    roots[i] = 2.0 * std::fmod((i + 1) * 0.6180339887498949, 1.0);
  return roots;
}

template <typename MakeTest>
void compareSearches(benchmark::State& state, MakeTest makeTest) {
  using Clock = std::chrono::steady_clock;
  const std::array<double, 64> roots = spreadRoots();
  Clock::duration grid{};
  Clock::duration subtracting{};
  double sink = 0;
  for (auto _ : state) {
    const auto gridStart = Clock::now();
    for (double root : roots) sink += stepDownSearch(kRatePlan, makeTest(root)).value;
    const auto subtractingStart = Clock::now();
    for (double root : roots) sink += subtractingSearch(kRatePlan, makeTest(root));
    const auto end = Clock::now();
    grid += subtractingStart - gridStart;
    subtracting += end - subtractingStart;
  }
  benchmark::DoNotOptimize(sink);
  const double searches = static_cast<double>(state.iterations()) * roots.size();
  state.counters["grid_ns"] = std::chrono::duration<double, std::nano>(grid).count() / searches;
  state.counters["subtraction_ns"] = std::chrono::duration<double, std::nano>(subtracting).count() / searches;
  state.counters["ratio"] = std::chrono::duration<double>(grid) / std::chrono::duration<double>(subtracting);
}

void BM_GrowthRateSearchGridOverSubtraction(benchmark::State& state) {
  compareSearches(state, [](double root) {
    const double growthFactor = std::pow(1 + root, 60);
    return std::function<bool(double)>(
        [growthFactor](double t) { return std::pow(1 + t, 60) <= growthFactor; });
  });
}
BENCHMARK(BM_GrowthRateSearchGridOverSubtraction);

void BM_BareSearchGridOverSubtraction(benchmark::State& state) {
  compareSearches(
      state, [](double root) { return std::function<bool(double)>([root](double t) { return t <= root; }); });
}
BENCHMARK(BM_BareSearchGridOverSubtraction);

}  // namespace
}  // namespace koba
