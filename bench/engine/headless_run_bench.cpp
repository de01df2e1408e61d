// A whole koba process: headless, driving the real KOBAMENU, each round trip
// is item 11 typed and chosen with Enter (which KOBAMENU answers with an error
// and the menu again) up to the next MENU and a redraw. Also
// the run's peak memory as wait4 reports it for koba: the larger of koba's
// own and that of the program it ran and reaped.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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
  // Started through a small shell that execs koba: a process's peak memory
  // counts what it held before exec, and this benchmark's is larger than koba's.
  std::vector<std::string> arguments{"/bin/sh",     "-c",         "exec \"$0\" \"$@\"",
                                     koba.string(), "--headless", script.string()};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(const_cast<char*>(printer.c_str()));
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  long peakKilobytes = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) {
      state.SkipWithError("cannot start koba");
      break;
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the headless run failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::remove_all(dir);
  state.SetItemsProcessed(state.iterations() * kRoundTrips);
  state.counters["run_peak_rss_kB"] = static_cast<double>(peakKilobytes);
}
BENCHMARK(BM_HeadlessMenuRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
