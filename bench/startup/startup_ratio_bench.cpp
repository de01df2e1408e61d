// Start-up and hand-over of the suite's programs against a bare C program
// doing the same exchange, measured side by side in one run and printed as
// ratios (suite / bare, medians over alternating runs):
//   start      process start to its first "MENU,RC" (KOBAMENU against bare_exchange)
//   hand-over  KOBAMENU -> BONDRATE -> ESC -> KOBAMENU -> ESC, start to exit, against
//              bare_exchange replacing itself twice (three programs, three replies)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/pipe_peer.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Peer {
  std::vector<std::string> arguments;             // program path first
  std::vector<std::vector<std::string>> replies;  // the lines answering each ",RC" command in turn
};

struct Timing {
  double firstReplyMicros = 0;  // start to the first command that asks for a reply
  double wholeRunMicros = 0;    // start to exit
};

Timing runOnce(const Peer& peer) {
  Timing timing;
  const auto start = Clock::now();
  koba::bench::PipePeer program(peer.arguments);
  for (std::size_t answered = 0; answered < peer.replies.size(); ++answered) {
    if (program.untilAsked().empty()) break;
    if (answered == 0)
      timing.firstReplyMicros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    std::string lines;
    for (const std::string& line : peer.replies[answered]) lines += line + "\r\n";
    program.answer(lines);
  }
  const int status = program.finish();
  timing.wholeRunMicros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  if (status != 0) {
    std::fprintf(stderr, "%s ended with status %d\n", peer.arguments.front().c_str(), status);
    std::exit(2);
  }
  return timing;
}

using koba::bench::median;

void compare(const char* what, const Peer& suite, const Peer& bare, double Timing::*figure, int runs) {
  std::vector<double> suiteMicros, bareMicros, ratios;
  for (int i = 0; i < runs + 5; ++i) {
    const double a = runOnce(suite).*figure;
    const double b = runOnce(bare).*figure;
    if (i < 5) continue;  // warm-up: page cache, first exec of each binary
    suiteMicros.push_back(a);
    bareMicros.push_back(b);
    ratios.push_back(a / b);
  }
  std::printf("%-10s suite %8.1f us   bare %8.1f us   ratio %.2f (median of %d pairs)\n", what,
              median(suiteMicros), median(bareMicros), median(ratios), runs);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  // Reports of the programs go nowhere near the working directory.
  ::setenv("KOBA_PRINTER", "/dev/null", 1);
  const std::string bin = KOBA_BIN_DIR;
  const std::string bare = BARE_EXCHANGE_PATH;
  compare("start", {{bin + "/KOBAMENU"}, {{"ESC"}}}, {{bare}, {{"ESC"}}}, &Timing::firstReplyMicros, runs);
  compare("hand-over", {{bin + "/KOBAMENU"}, {{"RET", "10"}, {"ESC"}, {"ESC"}}},
          {{bare, "2"}, {{"ESC"}, {"ESC"}, {"ESC"}}}, &Timing::wholeRunMicros, runs);
}
