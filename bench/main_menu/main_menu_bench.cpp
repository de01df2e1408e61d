// KOBAMENU from process start to its first menu, and a hand-over round trip
// (main menu, BONDRATE, back to a fresh main menu), each as a whole process run.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "tests/support/scripted_engine.hpp"

namespace {

using koba::testing::runScripted;

void startToFirstMenu(benchmark::State& state) {
  for (auto _ : state) {
    // ESC on the first menu ends the run at once, so the figure is start-up plus one reply.
    const auto run = runScripted("KOBAMENU", {"ESC"});
    if (run.exitStatus != 0) state.SkipWithError("KOBAMENU did not end with status 0");
  }
}
BENCHMARK(startToFirstMenu)->Unit(benchmark::kMillisecond);

void handOverRoundTrip(benchmark::State& state) {
  if (!std::filesystem::exists(koba::testing::builtProgramDir() + "/BONDRATE")) {
    state.SkipWithError("BONDRATE is not built");
    return;
  }
  for (auto _ : state) {
    const auto run = runScripted("KOBAMENU", {"RET", "10", "ESC", "ESC"});
    if (run.exitStatus != 0) state.SkipWithError("the round trip did not end with status 0");
  }
}
BENCHMARK(handOverRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
