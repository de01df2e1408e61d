// ZZZKOBA1 printing the schedule of a loan of 99,999 monthly payments (2084
// pages), a whole run from start to exit, against schedule_print writing the
// same report bytes with snprintf, printed as a ratio (medians over
// alternating runs) and per row.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "bench/support/pipe_peer.hpp"

// Times two child processes that write the same loan schedule to a file. main first runs each once
// without recording the time and compares the two files, then alternates timed runs, keeping both
// times and their quotient, and prints medians. Both run functions delete their output file first,
// so a report read afterwards comes from the latest run.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// 12 payments a year over 8333.25 years: 12 * 8333.25 = 99,999.
constexpr double kRows = 99999;
// Menu item 9; NOM 9, M 12, YRS 8333.25, PV 200000 (Enter on PV computes); F9 and item 2 print.
const std::vector<std::string> kScript{"RET",    "9",   "RET", "9",   "RET", "12",  "RET", "8333.25", "RET",
                                       "200000", "FK9", "9",   "RET", "2",   "ESC", "ESC", "ESC"};

double suiteRunMillis(const fs::path& printer) {
  fs::remove(printer);
  ::setenv("KOBA_PRINTER", printer.c_str(), 1);
  // Setup stays outside the measured time. The printer variable has to be set before the program
  // starts, or the program could not inherit it.
  const auto start = Clock::now();
  koba::bench::PipePeer program({std::string(KOBA_BIN_DIR) + "/ZZZKOBA1"});
  std::size_t next = 0;
  while (next < kScript.size()) {
    if (program.untilAsked().empty()) break;
    std::string reply = kScript[next++] + "\r\n";
    // A key other than ESC is sent together with the entry after it, so "RET" and "9" form one
    // reply. The 17 entries make seven pairs and three single ESC replies.
    if (kScript[next - 1] != "ESC" && next < kScript.size()) reply += kScript[next++] + "\r\n";
    program.answer(reply);
  }
  program.finish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cRunMillis(const fs::path& printer) {
  fs::remove(printer);
  std::vector<std::string> arguments{SCHEDULE_PRINT_PATH, printer.string(), "9", "12", "8333.25", "200000"};
  std::vector<char*> argv;
  // Taken by reference because argv points into these strings; pointers into loop copies would
  // dangle by the time of the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) std::exit(2);
  int status = 0;
  ::waitpid(pid, &status, 0);
  const double millis = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // A failed C run ends the whole benchmark with status 2, so its time never enters the medians.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(2);
  return millis;
}

// Gives an empty string when the file cannot be opened, which main reports as a mismatch.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number makes atoi return 0, which is raised to one run.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const fs::path work = BENCH_WORK_DIR;
  const fs::path suitePrinter = work / "suite_schedule.prn", cPrinter = work / "c_schedule.prn";
  suiteRunMillis(suitePrinter);
  cRunMillis(cPrinter);
  const std::string suiteReport = contents(suitePrinter), cReport = contents(cPrinter);
  if (suiteReport.empty() || suiteReport != cReport) {
    std::fprintf(stderr, "schedule: the C program writes other bytes than the suite (%zu and %zu bytes)\n",
                 suiteReport.size(), cReport.size());
  }
  std::vector<double> suiteMillis, cMillis, ratios;
  for (int i = 0; i < runs; ++i) {
    const double a = suiteRunMillis(suitePrinter);
    const double b = cRunMillis(cPrinter);
    suiteMillis.push_back(a);
    cMillis.push_back(b);
    // Each ratio pairs neighbouring runs, so the printed ratio is the median of quotients and may
    // differ from the quotient of the printed medians.
    ratios.push_back(a / b);
  }
  const double suiteMedian = koba::bench::median(suiteMillis), cMedian = koba::bench::median(cMillis);
  std::printf("schedule row suite %8.3f us   C %8.3f us   ratio %.2f (99,999 rows, median of %d runs)\n",
              suiteMedian * 1000 / kRows, cMedian * 1000 / kRows, koba::bench::median(ratios), runs);
  fs::remove(suitePrinter);
  fs::remove(cPrinter);
}
