// Loading the suite's screens/KOBA2.LBR (and the nine files it includes):
// warm, in a loop, with the heap allocations one load makes as a counter; and
// then against libraryWords, a C function reading the same files and
// splitting them into lines and words, both warm and cold (one load in a
// fresh process, as at koba's start), printed as ratios of medians.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/screens/allocation_count.hpp"
#include "bench/screens/library_words.h"
#include "bench/support/pipe_peer.hpp"
#include "engine/screens/library_loader.hpp"

extern char** environ;

namespace {

const std::string kLibrary = std::string(KOBA_SCREEN_DIR) + "/KOBA2.LBR";

void BM_LoadScreenLibrary(benchmark::State& state) {
  long screens = 0;
  const long before = koba::bench::allocationCount();
  for (auto _ : state) {
    const auto library = koba::screens::loadScreenLibrary(kLibrary);
    screens = static_cast<long>(library.screens().size());
    benchmark::DoNotOptimize(screens);
  }
  state.counters["allocations"] =
      static_cast<double>(koba::bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["screens"] = static_cast<double>(screens);
}
BENCHMARK(BM_LoadScreenLibrary)->Unit(benchmark::kMicrosecond);

void BM_LibraryWordsC(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(libraryWords(kLibrary.c_str()));
}
BENCHMARK(BM_LibraryWordsC)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

double warmMicros(bool suite) {
  const auto start = Clock::now();
  if (suite) {
    benchmark::DoNotOptimize(koba::screens::loadScreenLibrary(kLibrary).screens().size());
  } else {
    benchmark::DoNotOptimize(libraryWords(kLibrary.c_str()));
  }
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Run {
  double micros = 0;
  double faults = 0;  // page faults, for a load in a fresh process
};

// The microseconds and page faults library_load_once reports for its one load.
Run coldRun(const char* which) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) std::exit(2);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::string program = LIBRARY_LOAD_ONCE_PATH, kind = which, library = kLibrary;
  char* argv[] = {program.data(), kind.data(), library.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) std::exit(2);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  char text[64] = {};
  const ssize_t got = ::read(pipeEnds[0], text, sizeof text - 1);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(2);
  char* rest = nullptr;
  Run run;
  run.micros = std::strtod(text, &rest);
  run.faults = std::strtod(rest, nullptr);
  return run;
}

void printRatio(const char* what, int runs, Run (*suite)(), Run (*c)()) {
  std::vector<double> suiteMicros, cMicros, ratios, suiteFaults, cFaults;
  for (int i = 0; i < runs; ++i) {
    const Run a = suite(), b = c();
    suiteMicros.push_back(a.micros);
    cMicros.push_back(b.micros);
    ratios.push_back(a.micros / b.micros);
    suiteFaults.push_back(a.faults);
    cFaults.push_back(b.faults);
  }
  std::printf("library load %s suite %8.1f us C %8.1f us ratio %.1f (median of %d runs", what,
              koba::bench::median(suiteMicros), koba::bench::median(cMicros), koba::bench::median(ratios),
              runs);
  if (koba::bench::median(suiteFaults) > 0) {
    std::printf("; page faults %.0f and %.0f", koba::bench::median(suiteFaults),
                koba::bench::median(cFaults));
  }
  std::printf(")\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printRatio(
      "warm", 201, [] { return Run{warmMicros(true)}; }, [] { return Run{warmMicros(false)}; });
  printRatio(
      "cold", 41, [] { return coldRun("suite"); }, [] { return coldRun("c"); });
}
