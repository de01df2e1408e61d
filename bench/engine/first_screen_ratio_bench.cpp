// koba's start in a pseudo-terminal of 100 x 30, to its first drawn screen
// (the main menu, whose key help ends in "Quit"), against first_screen, an
// ncurses program drawing the same 25 lines, printed as a ratio (medians
// over alternating runs). Beside it, the floor of a start made of two
// processes, as koba's is (koba, then the program): first_screen started
// by second_start, a static C program that does no more than start it.

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/pipe_peer.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kLastWord = "Quit";

// Microseconds from the start to the last word of the screen on the terminal.
double toFirstScreenMicros(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  winsize size{};
  size.ws_row = 30;
  size.ws_col = 100;
  int terminal = -1;
  const auto start = Clock::now();
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
  if (pid < 0) std::exit(2);
  if (pid == 0) {
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  std::string shown;
  double micros = -1;
  for (;;) {
    pollfd watched{terminal, POLLIN, 0};
    if (::poll(&watched, 1, 10000) <= 0) break;
    char bytes[65536];
    const ssize_t n = ::read(terminal, bytes, sizeof bytes);
    if (n <= 0) break;
    shown.append(bytes, static_cast<std::size_t>(n));
    if (shown.find(kLastWord) != std::string::npos) {
      micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
      break;
    }
  }
  // The child leads a session of its own (forkpty): its whole group goes. The
  // program koba started leads a group of its own and ends at the end of its input.
  ::kill(-pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(terminal);
  if (micros < 0) {
    std::fprintf(stderr, "%s drew no screen ending in \"Quit\"\n", argv[0]);
    std::exit(2);
  }
  return micros;
}

// The main menu's 25 lines as koba's headless run shows them.
std::string firstScreenLines(const std::string& work) {
  const std::string keys = work + "/first_screen.keys", lines = work + "/first_screen.txt";
  std::ofstream(keys) << "dump\n";
  // Built by appending: GCC 12 at -O3 misreports "literal" + string as an overlapping copy.
  std::string command(1, '\'');
  command += KOBA_BIN_DIR;
  command += "/koba' --headless '";
  command += keys;
  command += "' 2>/dev/null";
  FILE* run = ::popen(command.c_str(), "r");
  std::string text;
  char bytes[4096];
  for (std::size_t n; run && (n = std::fread(bytes, 1, sizeof bytes, run)) > 0;) text.append(bytes, n);
  if (run) ::pclose(run);
  std::remove(keys.c_str());
  std::istringstream in(text);
  std::ofstream out(lines);
  std::string line;
  std::getline(in, line);  // "=== screen 1 ==="
  for (int row = 0; row < 25 && std::getline(in, line); ++row) out << line << '\n';
  if (text.find(kLastWord) == std::string::npos) {
    std::fprintf(stderr, "koba's first screen has no \"Quit\"\n");
    std::exit(2);
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
  ::setenv("KOBA_PRINTER", "/dev/null", 1);
  ::setenv("TERM", "xterm-256color", 1);
  const std::string lines = firstScreenLines(BENCH_WORK_DIR);
  const std::vector<std::string> koba{std::string(KOBA_BIN_DIR) + "/koba"}, bare{FIRST_SCREEN_PATH, lines},
      twoStarts{SECOND_START_PATH, FIRST_SCREEN_PATH, lines};
  std::vector<double> kobaMicros, bareMicros, ratios, floorRatios;
  for (int i = 0; i < runs + 3; ++i) {
    const double a = toFirstScreenMicros(koba);
    const double b = toFirstScreenMicros(bare);
    const double c = toFirstScreenMicros(twoStarts);
    if (i < 3) continue;  // warm-up
    kobaMicros.push_back(a);
    bareMicros.push_back(b);
    ratios.push_back(a / b);
    floorRatios.push_back(c / b);
  }
  std::remove(lines.c_str());
  // On a busy machine the fastest runs of each say more of the programs than of the load.
  const double fastest = *std::min_element(kobaMicros.begin(), kobaMicros.end()) /
                         *std::min_element(bareMicros.begin(), bareMicros.end());
  std::printf(
      "first screen koba %8.1f us   ncurses %8.1f us   ratio %.2f (pty 100x30, median of %d pairs; "
      "fastest runs %.2f)\n"
      "first screen after two process starts in a row: ratio %.2f (the floor of a start like koba's)\n",
      koba::bench::median(kobaMicros), koba::bench::median(bareMicros), koba::bench::median(ratios), runs,
      fastest, koba::bench::median(floorRatios));
}
