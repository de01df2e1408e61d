// Start-up and hand-over of the suite's programs against a bare C program
// doing the same exchange, measured side by side in one run and printed as
// ratios (suite / bare, medians over alternating runs):
//   start      process start to its first "MENU,RC" (KOBAMENU against bare_exchange)
//   hand-over  KOBAMENU -> BONDRATE -> ESC -> KOBAMENU -> ESC, start to exit, against
//              bare_exchange replacing itself twice (three programs, three replies)

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Peer {
  std::vector<std::string> arguments;           // program path first
  std::vector<std::vector<std::string>> replies;  // the lines answering each ",RC" command in turn
};

struct Timing {
  double firstReplyMicros = 0;  // start to the first command that asks for a reply
  double wholeRunMicros = 0;    // start to exit
};

// Counts framed lines that ask for a reply: their command text ends in ",RC"
// just before the terminator "\r\x1e\x1e\x1e\x1e\x1e\x01".
class ReplyRequests {
 public:
  int feed(const char* bytes, std::size_t count) {
    int requests = 0;
    for (std::size_t i = 0; i < count; ++i) {
      tail_ = (tail_ + bytes[i]).substr(tail_.size() + 1 > kWindow ? 1 : 0);
      if (tail_.size() == kWindow && tail_.compare(0, 3, ",RC") == 0 && tail_.compare(3, 7, kTerminator) == 0) {
        ++requests;
      }
    }
    return requests;
  }

 private:
  static constexpr std::size_t kWindow = 10;
  static constexpr const char* kTerminator = "\r\x1e\x1e\x1e\x1e\x1e\x01";
  std::string tail_;
};

Timing runOnce(const Peer& peer) {
  int toChild[2], fromChild[2];
  if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) std::exit(2);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<char*> argv;
  for (const std::string& argument : peer.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(2);
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(toChild[0]);
  ::close(fromChild[1]);

  Timing timing;
  ReplyRequests requests;
  std::size_t answered = 0;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fromChild[0], buffer, sizeof buffer)) > 0;) {
    for (int asked = requests.feed(buffer, static_cast<std::size_t>(n)); asked > 0; --asked) {
      if (answered == 0) {
        timing.firstReplyMicros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
      }
      if (answered >= peer.replies.size()) continue;
      std::string lines;
      for (const std::string& line : peer.replies[answered]) lines += line + "\r\n";
      ++answered;
      if (::write(toChild[1], lines.data(), lines.size()) < 0) std::exit(2);
    }
  }
  ::close(toChild[1]);
  ::close(fromChild[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  timing.wholeRunMicros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s ended with status %d\n", argv[0], status);
    std::exit(2);
  }
  return timing;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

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
  std::printf("%-10s suite %8.1f us   bare %8.1f us   ratio %.2f (median of %d pairs)\n", what, median(suiteMicros),
              median(bareMicros), median(ratios), runs);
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
