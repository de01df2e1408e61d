// Peak memory while printing much: ZZZKOBA1 prints the longest schedule it
// prints (99,999 payments, 8.6 MB) twenty times under a headless koba, then F2
// opens the viewer and pages to the end of the last report, to a printer file
// (0) and through a print command (1). Reported: the
// program's peak and koba's, each in MiB and as a ratio to a bare C program
// appending the same rows to a file. Both are meant to stay below 16 MiB
// however many payments or reports there are.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kPrints = 20;

// Started with its standard streams on /dev/null.
pid_t spawnExec(std::vector<std::string> arguments, const std::vector<std::string>& extraEnvironment) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  for (const auto& e : extraEnvironment) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The highest VmHWM seen of a running process until it ends, in KiB: the
// peak of the program it runs since its exec, whatever its parent held.
long watchPeak(pid_t pid) {
  long peak = 0;
  for (;;) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) peak = std::max(peak, std::stol(line.substr(6)));
    }
    int ended = 0;
    if (::waitpid(pid, &ended, WNOHANG) == pid) return peak;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// The bare program's peak, as peak_of reports it for the child it forked: a
// process spawned by this benchmark would start with the benchmark's memory.
long barePeakOf(const fs::path& printFile, const fs::path& peakFile) {
  const pid_t pid = spawnExec(
      {PEAK_OF_PATH, printFile.string()},
      {std::string("KOBA_BENCH_PROGRAM=") + BARE_PRINT_PATH, "KOBA_BENCH_PEAK_FILE=" + peakFile.string()});
  int status = 0;
  long peak = -1;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  std::ifstream(peakFile) >> peak;
  return peak;
}

double mib(long kib) { return static_cast<double>(kib) / 1024.0; }

void BM_PrintScheduleTwentyTimesAndView(benchmark::State& state) {
  const fs::path bin = KOBA_BIN_DIR;
  if (!fs::exists(bin / "ZZZKOBA1")) {
    state.SkipWithError("ZZZKOBA1 is not built");
    return;
  }
  const fs::path dir = fs::temp_directory_path() / ("koba-print-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir / "programs");
  fs::create_symlink(PEAK_OF_PATH, dir / "programs" / "ZZZKOBA1");
  {
    // The loan form (item 9): NOM 9, M 12, YRS 8333.25, PV 200000; then F9 and item 2, twenty times.
    std::ofstream keys(dir / "keys");
    keys << "type 9\nkey Enter\ntype 9\nkey Enter\ntype 12\nkey Enter\ntype 8333.25\nkey Enter\ntype "
            "200000\nkey Enter\n";
    for (int i = 0; i < kPrints; ++i) keys << "key F9\ntype 2\n";
    keys << "key F2\nkey End\nkey PgUp\nkey Home\nkey PgDn\ndump\nkey Esc\n";
  }
  const bool piped = state.range(0) == 1;
  const std::string printer =
      piped ? "|cat >> '" + (dir / "LPT1.PRN").string() + "'" : (dir / "LPT1.PRN").string();
  long kobaPeak = 0;
  long programPeak = 0;
  long barePeak = 0;
  for (auto _ : state) {
    fs::remove(dir / "LPT1.PRN");
    fs::remove(dir / "bare.prn");
    const pid_t koba =
        spawnExec({(bin / "koba").string(), "--headless", (dir / "keys").string(), "--programs",
                   (dir / "programs").string(), "ZZZKOBA1"},
                  {"KOBA_PRINTER=" + printer, "KOBA_BENCH_PROGRAM=" + (bin / "ZZZKOBA1").string(),
                   "KOBA_BENCH_PEAK_FILE=" + (dir / "peak").string()});
    kobaPeak = watchPeak(koba);
    std::ifstream(dir / "peak") >> programPeak;
    barePeak = barePeakOf(dir / "bare.prn", dir / "bare.peak");
  }
  const auto printed = fs::file_size(dir / "LPT1.PRN");
  if (printed < 20u * 8'000'000) state.SkipWithError("the schedules were not all printed");
  state.counters["program_MiB"] = mib(programPeak);
  state.counters["koba_MiB"] = mib(kobaPeak);
  state.counters["bare_C_MiB"] = mib(barePeak);
  state.counters["program_ratio"] = static_cast<double>(programPeak) / static_cast<double>(barePeak);
  state.counters["koba_ratio"] = static_cast<double>(kobaPeak) / static_cast<double>(barePeak);
  state.counters["printed_MB"] = static_cast<double>(printed) / 1e6;
  fs::remove_all(dir);
}
BENCHMARK(BM_PrintScheduleTwentyTimesAndView)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
