/*
 * Runs koba as a child process and gathers its two output streams through pipes. The constructor
 * forks and keeps the read ends; finish() drains both until they close or the time limit passes,
 * then reaps the child. The destructor calls finish() if nobody did, so no child is left behind,
 * and a second finish() returns an empty result with exit code -1.
 */
#include "tests/support/koba_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>

namespace koba::testing {
namespace {

// Counted from the call of finish(), not from the launch.
constexpr auto kHangLimit = std::chrono::seconds(30);

}  // namespace

std::filesystem::path builtKoba() { return std::filesystem::path(KOBA_TEST_BIN_DIR) / "koba"; }

KobaProcess::KobaProcess(const KobaLaunch& launch) {
  int out[2];
  int err[2];
  // The dup2 copies below lose the close-on-exec flag, so koba keeps just its standard streams and
  // the pipes reach end of file when it ends. If a pipe fails, pid_ stays -1 and finish() reports
  // that as exit code -1.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
  const std::string executable = (launch.executable.empty() ? builtKoba() : launch.executable).string();
  std::vector<std::string> arguments{executable};
  arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
  pid_ = ::fork();
  if (pid_ == 0) {
    // Reading standard input gives end of file at once instead of waiting on the test's terminal.
    const int nothing = ::open("/dev/null", O_RDONLY);
    ::dup2(nothing, STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    if (!launch.workingDirectory.empty() && ::chdir(launch.workingDirectory.c_str()) != 0) ::_exit(126);
    for (const auto& [name, value] : launch.environment) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(executable.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  out_ = out[0];
  err_ = err[0];
}

KobaProcess::~KobaProcess() {
  if (pid_ > 0) finish();
}

KobaResult KobaProcess::finish() {
  KobaResult result;
  if (pid_ <= 0) return result;
  const auto deadline = std::chrono::steady_clock::now() + kHangLimit;
  bool hung = false;
  while (out_ >= 0 || err_ >= 0) {
    // poll skips negative descriptors, so a stream already closed needs no special case.
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      hung = true;
      ::kill(pid_, SIGKILL);
      break;
    }
    // A timeout or an interrupted call goes back to the deadline check.
    if (::poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      // A reference, so that closing a stream also marks the member as closed.
      int& fd = i == 0 ? out_ : err_;
      if (fd < 0 || fds[i].revents == 0) continue;
      char bytes[4096];
      const ssize_t n = ::read(fd, bytes, sizeof bytes);
      if (n <= 0) {
        ::close(fd);
        fd = -1;
      } else {
        (i == 0 ? result.out : result.err).append(bytes, static_cast<std::size_t>(n));
      }
    }
  }
  if (out_ >= 0) ::close(out_);
  if (err_ >= 0) ::close(err_);
  out_ = err_ = -1;
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  if (!hung && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace koba::testing
