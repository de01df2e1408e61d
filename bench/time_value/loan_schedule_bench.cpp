// ZZZKOBA1's printed schedule of a 360-payment loan (30 years of monthly
// payments, eight pages), as a whole process run: start, the loan form, F9
// and item 2 of the print choice, the report written, and back out.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "tests/support/scripted_engine.hpp"

namespace {

using koba::testing::runScripted;

void printedScheduleOf360Payments(benchmark::State& state) {
  if (!std::filesystem::exists(koba::testing::builtProgramDir() + "/ZZZKOBA1")) {
    state.SkipWithError("ZZZKOBA1 is not built");
    return;
  }
  for (auto _ : state) {
    // Menu item 9; NOM 9, M 12, YRS 30, PV 200000 (Enter on PV computes); F9 and item 2 print.
    const auto run = runScripted("ZZZKOBA1", {"RET", "9", "RET", "9", "RET", "12", "RET", "30", "RET",
                                              "200000", "FK9", "9", "RET", "2", "ESC", "ESC", "ESC"});
    // A form feed, seven full pages of 66 lines, the last page of 24 rows and a form feed.
    if (run.exitStatus != 0 || run.printed.size() != 1 + 7 * 66 + (10 + 24) + 1) {
      state.SkipWithError("the schedule was not printed whole");
    }
  }
}
BENCHMARK(printedScheduleOf360Payments)->Unit(benchmark::kMillisecond);

// The longest schedule the loan form prints: 99999 monthly payments, 2084 pages.
void printedScheduleOf99999Payments(benchmark::State& state) {
  if (!std::filesystem::exists(koba::testing::builtProgramDir() + "/ZZZKOBA1")) {
    state.SkipWithError("ZZZKOBA1 is not built");
    return;
  }
  for (auto _ : state) {
    // NOM 9, M 12, YRS 8333.25, PV 200000; F9 and item 2 print.
    const auto run = runScripted("ZZZKOBA1", {"RET", "9", "RET", "9", "RET", "12", "RET", "8333.25", "RET",
                                              "200000", "FK9", "9", "RET", "2", "ESC", "ESC", "ESC"});
    // 2083 full pages of 66 lines and a last page of 15 rows between the two form feeds.
    if (run.exitStatus != 0 || run.printed.size() != 1 + 2083 * 66 + (10 + 15) + 1) {
      state.SkipWithError("the schedule was not printed whole");
    }
  }
}
BENCHMARK(printedScheduleOf99999Payments)->Unit(benchmark::kMillisecond);

}  // namespace
