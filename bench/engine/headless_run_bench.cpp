// A whole koba process: headless, driving the real KOBAMENU, each round trip
// is item 11 typed and chosen with Enter (which KOBAMENU answers with an error
// and the menu again) up to the next MENU and a redraw. Also
// the run's peak memory as wait4 reports it for koba: the larger of koba's
// own and that of the program it ran and reaped. koba is started by peak_of,
// small and static: a process's peak counts the memory it held before exec,
// and a child spawned by this benchmark would start with the benchmark's.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

constexpr int kRoundTrips = 200;

void BM_HeadlessMenuRoundTrip(benchmark::State& state) {
  const std::filesystem::path koba = std::filesystem::path(KOBA_BIN_DIR) / "koba";
  if (!std::filesystem::exists(std::filesystem::path(KOBA_BIN_DIR) / "KOBAMENU")) {
    state.SkipWithError("KOBAMENU is not built");
    return;
  }
  const auto dir = std::filesystem::temp_directory_path() / ("koba-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto script = dir / "keys";
  {
    std::ofstream keys(script);
    for (int i = 0; i < kRoundTrips; ++i) keys << "type 11\nkey Enter\n";
    // Esc on the main menu asks first; the second Esc leaves.
    keys << "key Esc\nkey Esc\n";
  }
  const std::string printer = "KOBA_PRINTER=" + (dir / "printed.txt").string();
  const auto peakFile = dir / "peak";
  const std::string program = "KOBA_BENCH_PROGRAM=" + koba.string();
  const std::string peak = "KOBA_BENCH_PEAK_FILE=" + peakFile.string();
  std::vector<std::string> arguments{koba.string(), "--headless", script.string()};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(const_cast<char*>(printer.c_str()));
  env.push_back(const_cast<char*>(program.c_str()));
  env.push_back(const_cast<char*>(peak.c_str()));
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  long peakKilobytes = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, PEAK_OF_PATH, &actions, nullptr, argv.data(), env.data()) != 0) {
      state.SkipWithError("cannot start koba");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    long runPeak = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !(std::ifstream(peakFile) >> runPeak)) {
      state.SkipWithError("the headless run failed");
      break;
    }
    peakKilobytes = std::max(peakKilobytes, runPeak);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::remove_all(dir);
  state.SetItemsProcessed(state.iterations() * kRoundTrips);
  state.counters["run_peak_rss_kB"] = static_cast<double>(peakKilobytes);
}
BENCHMARK(BM_HeadlessMenuRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
