#include "kernel/report/print_command.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <utility>

#include "engine_contract/chart_notice.hpp"
#include "engine_contract/report_notice.hpp"

namespace koba {
namespace {

using Clock = std::chrono::steady_clock;

// What is kept of the command's standard error: enough for its last lines.
constexpr std::size_t kKeptErrorBytes = 4096;
constexpr std::size_t kLongestDetail = 160;
constexpr int kReadsAtOnce = 64;
// How often a command that has closed its descriptors is looked at until it ends.
constexpr int kExitPollMs = 5;

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

std::string lastLine(const std::string& errors) {
  std::string_view text = errors;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.remove_suffix(1);
  const auto start = text.find_last_of("\r\n");
  if (start != std::string_view::npos) text.remove_prefix(start + 1);
  std::string line(text.substr(0, kLongestDetail));
  std::replace_if(
      line.begin(), line.end(), [](unsigned char c) { return c < ' ' || c == 127; }, ' ');
  return line;
}

std::string statusText(int status) {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

std::string withReason(std::string what, const std::string& errors) {
  const std::string line = lastLine(errors);
  return line.empty() ? what : what + ": " + line;
}

// Reads what the command's standard error holds now, keeping the end of it;
// closes the descriptor at its end. A command that writes without end cannot
// keep the printer reading: each call reads a bounded amount.
void keepErrors(int& fd, std::string& kept) {
  char bytes[1024];
  for (int reads = 0; fd >= 0 && reads < kReadsAtOnce; ++reads) {
    const ssize_t got = ::read(fd, bytes, sizeof bytes);
    if (got > 0) {
      kept.append(bytes, static_cast<std::size_t>(got));
      if (kept.size() > kKeptErrorBytes) kept.erase(0, kept.size() - kKeptErrorBytes);
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      if (got == 0 || errno != EAGAIN) closeFd(fd);
      return;
    }
  }
}

// The command's side of the pipes; never returns.
[[noreturn]] void becomeCommand(const std::string& commandLine, int input, int errors) {
  ::dup2(input, STDIN_FILENO);
  const int discard = ::open("/dev/null", O_WRONLY);
  if (discard >= 0) ::dup2(discard, STDOUT_FILENO);
  ::dup2(errors, STDERR_FILENO);
  // Nothing else of this program reaches the command, the engine's report
  // and chart notice descriptors included (it is kept across hand-overs, so not close-on-exec).
  ::close_range(3, ~0U, 0);
  ::unsetenv(std::string(kReportNoticeVariable).c_str());
  ::unsetenv(std::string(kChartNoticeVariable).c_str());
  std::signal(SIGPIPE, SIG_DFL);
  ::execl("/bin/sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

}  // namespace

PrintCommand::PrintCommand(std::string commandLine, std::chrono::milliseconds waitLimit)
    : commandLine_(std::move(commandLine)), waitLimit_(waitLimit) {
  // A command that ends before reading everything must give a write error
  // here, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
}

PrintCommand::~PrintCommand() { reapEnded(); }

void PrintCommand::reapEnded() {
  std::erase_if(leftRunning_, [](pid_t pid) {
    int status = 0;
    const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
    return reaped == pid || (reaped < 0 && errno == ECHILD);
  });
}

PrintCommandRun PrintCommand::run(std::string_view report) {
  if (start()) pump(report);
  return verdict();
}

bool PrintCommand::start() {
  reapEnded();
  errorText_.clear();
  startFailure_.clear();
  refused_ = stalled_ = false;
  status_.reset();
  int input[2];
  int errors[2];
  if (::pipe2(input, O_CLOEXEC) != 0) {
    startFailure_ = "no pipe for the command";
    return false;
  }
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    startFailure_ = "no pipe for the command";
    return false;
  }
  pid_ = ::fork();
  if (pid_ == 0) becomeCommand(commandLine_, input[0], errors[1]);
  ::close(input[0]);
  ::close(errors[1]);
  toCommand_ = input[1];
  fromCommand_ = errors[0];
  if (pid_ < 0) {
    closeFd(toCommand_);
    closeFd(fromCommand_);
    startFailure_ = "the command could not be started";
    return false;
  }
  ::fcntl(toCommand_, F_SETFL, O_NONBLOCK);
  ::fcntl(fromCommand_, F_SETFL, O_NONBLOCK);
  return true;
}

void PrintCommand::takeEnd() {
  if (status_ || pid_ <= 0) return;
  int ended = 0;
  if (::waitpid(pid_, &ended, WNOHANG) == pid_) status_ = ended;
}

bool PrintCommand::waitOnRun(bool wantInput) {
  const auto deadline = Clock::now() + waitLimit_;
  for (;;) {
    takeEnd();
    if (status_) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched[2];
    nfds_t count = 0;
    if (wantInput && toCommand_ >= 0) watched[count++] = {toCommand_, POLLOUT, 0};
    if (fromCommand_ >= 0) watched[count++] = {fromCommand_, POLLIN, 0};
    // A command that has closed its descriptors is looked at until it ends.
    const bool pollsForEnd = count == 0 || !wantInput;
    const int timeout =
        pollsForEnd ? std::min<int>(kExitPollMs, static_cast<int>(left)) : static_cast<int>(left);
    const int ready = ::poll(watched, count, timeout);
    if (ready < 0 && errno != EINTR) return false;
    bool writable = false;
    for (nfds_t i = 0; i < count; ++i) {
      if (watched[i].revents == 0) continue;
      if (watched[i].fd == toCommand_) {
        writable = true;
      } else {
        keepErrors(fromCommand_, errorText_);
      }
    }
    if (wantInput && writable) return true;
  }
}

bool PrintCommand::pump(std::string_view part) {
  while (!part.empty()) {
    if (toCommand_ < 0 || refused_ || stalled_) return false;
    const ssize_t written = ::write(toCommand_, part.data(), part.size());
    if (written > 0) {
      part.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) {
      refused_ = true;
      closeFd(toCommand_);
      return false;
    }
    if (!waitOnRun(true)) stalled_ = true;
    // An ended command takes nothing more: the write above says so next.
  }
  return true;
}

PrintCommandRun PrintCommand::verdict() {
  if (pid_ <= 0) return {PrintCommandRun::End::Failed, startFailure_};
  const bool taken = !refused_ && !stalled_;
  closeFd(toCommand_);
  // A command that stopped reading is waited for, for its status and why;
  // one that stalled has had its wait.
  if (!stalled_) waitOnRun(false);
  takeEnd();
  const pid_t pid = std::exchange(pid_, -1);
  // A command that has ended has left all it wrote in the pipe.
  if (status_) keepErrors(fromCommand_, errorText_);
  closeFd(fromCommand_);
  if (!status_) {
    if (taken) {
      leftRunning_.push_back(pid);
      return {PrintCommandRun::End::StillRunning, {}};
    }
    // Half a report must not reach the paper: the command goes.
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return {PrintCommandRun::End::Failed, withReason("the command did not take the report", errorText_)};
  }
  if (!WIFEXITED(*status_) || WEXITSTATUS(*status_) != 0) {
    return {PrintCommandRun::End::Failed, withReason(statusText(*status_), errorText_)};
  }
  if (!taken)
    return {PrintCommandRun::End::Failed,
            withReason("the command ended before taking the whole report", errorText_)};
  return {PrintCommandRun::End::Succeeded, {}};
}

}  // namespace koba
