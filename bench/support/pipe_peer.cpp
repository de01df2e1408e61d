/*
 * Runs a child program on two pipes and plays the other side of its dialogue. After the
 * constructor has started it, untilAsked and answer alternate, and finish ends the run. Bytes read
 * past a command that asks for a reply wait in unread_ for the next untilAsked.
 */
#include "bench/support/pipe_peer.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace koba::bench {
namespace {

constexpr std::string_view kAskedLineEnd{",RC\r\x1e\x1e\x1e\x1e\x1e\x01\r\n", 12};

}  // namespace

PipePeer::PipePeer(const std::vector<std::string>& arguments) {
  // With the signal ignored, writing to a child that has gone returns an error for answer to
  // report instead of killing this process.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2], fromChild[2];
  if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) std::exit(2);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  // The child must not keep its copy of toChild[1]: holding a write end of its own input, it would
  // never see end of file there.
  for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  // A program of the suite ends with a note when its input closes.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(2);
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  toPeer_ = toChild[1];
  fromPeer_ = fromChild[0];
}

PipePeer::~PipePeer() {
  if (pid_ > 0) finish();
}

std::string PipePeer::untilAsked() {
  for (;;) {
    // Each scan restarts at the front of unread_, so an ending split across two reads is still
    // found.
    for (std::size_t end = unread_.find('\n'); end != std::string::npos; end = unread_.find('\n', end + 1)) {
      if (std::string_view(unread_).substr(0, end + 1).ends_with(kAskedLineEnd)) {
        std::string exchange = unread_.substr(0, end + 1);
        unread_.erase(0, end + 1);
        return exchange;
      }
    }
    char bytes[65536];
    const ssize_t n = ::read(fromPeer_, bytes, sizeof bytes);
    if (n <= 0) return {};
    unread_.append(bytes, static_cast<std::size_t>(n));
  }
}

void PipePeer::answer(const std::string& replyLines) {
  if (::write(toPeer_, replyLines.data(), replyLines.size()) != static_cast<ssize_t>(replyLines.size())) {
    std::fprintf(stderr, "the program stopped reading\n");
    std::exit(2);
  }
}

// The input closes first so the child sees end of file; draining then keeps it from blocking on a
// full pipe before waitpid. Resetting pid_ stops the destructor from repeating this.
int PipePeer::finish() {
  ::close(toPeer_);
  char bytes[4096];
  while (::read(fromPeer_, bytes, sizeof bytes) > 0) {
  }
  ::close(fromPeer_);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "INPUT,RATE,5" gives "RATE"; with no second comma, everything after "INPUT," is returned.
std::string lastInputField(const std::string& commandLines) {
  const std::size_t input = commandLines.rfind("INPUT,");
  if (input == std::string::npos) return {};
  const std::size_t start = input + 6;
  return commandLines.substr(start, commandLines.find(',', start) - start);
}

// Needs at least one value; an even count gives the upper middle one, so 4, 1, 3, 2 yields 3.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace koba::bench
