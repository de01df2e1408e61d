#include "kernel/report/print_command.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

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
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  const auto start = text.find_last_of("\r\n");
  if (start != std::string_view::npos) text.remove_prefix(start + 1);
  std::string line(text.substr(0, kLongestDetail));
  std::replace_if(line.begin(), line.end(), [](unsigned char c) { return c < ' ' || c == 127; }, ' ');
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
  // notice descriptor included (it is kept across hand-overs, so not close-on-exec).
  ::close_range(3, ~0U, 0);
  ::unsetenv(std::string(kReportNoticeVariable).c_str());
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

namespace {

// A command started on its two pipes, both ends here non-blocking.
struct StartedCommand {
  pid_t pid = -1;
  int toCommand = -1;
  int fromCommand = -1;
};

// What became of the command by the end of the wait.
struct PumpedCommand {
  std::optional<int> status;  // its exit status, when it has ended
  bool taken = false;         // it took the whole report
  std::string errorText;
};

std::optional<StartedCommand> start(const std::string& commandLine, std::string& whyNot) {
  int input[2];
  int errors[2];
  if (::pipe2(input, O_CLOEXEC) != 0) {
    whyNot = "no pipe for the command";
    return std::nullopt;
  }
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    whyNot = "no pipe for the command";
    return std::nullopt;
  }
  const pid_t pid = ::fork();
  if (pid == 0) becomeCommand(commandLine, input[0], errors[1]);
  ::close(input[0]);
  ::close(errors[1]);
  StartedCommand command{.pid = pid, .toCommand = input[1], .fromCommand = errors[0]};
  if (pid < 0) {
    closeFd(command.toCommand);
    closeFd(command.fromCommand);
    whyNot = "the command could not be started";
    return std::nullopt;
  }
  ::fcntl(command.toCommand, F_SETFL, O_NONBLOCK);
  ::fcntl(command.fromCommand, F_SETFL, O_NONBLOCK);
  return command;
}

// Writes the report and keeps the command's errors until it ends or the
// deadline passes; both descriptors are closed on return.
PumpedCommand pump(StartedCommand& command, std::string_view report, Clock::time_point deadline) {
  PumpedCommand pumped;
  bool refused = false;  // the command ended its input before taking the whole report
  while (!pumped.status) {
    int ended = 0;
    const pid_t reaped = ::waitpid(command.pid, &ended, WNOHANG);
    if (reaped == command.pid) {
      pumped.status = ended;
      break;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd watched[2];
    nfds_t count = 0;
    if (command.toCommand >= 0) watched[count++] = {command.toCommand, POLLOUT, 0};
    if (command.fromCommand >= 0) watched[count++] = {command.fromCommand, POLLIN, 0};
    const int timeout = count == 0 ? std::min<int>(kExitPollMs, static_cast<int>(left)) : static_cast<int>(left);
    if (::poll(watched, count, timeout) < 0 && errno != EINTR) break;
    for (nfds_t i = 0; i < count; ++i) {
      if (watched[i].revents == 0) continue;
      if (watched[i].fd == command.toCommand) {
        const ssize_t written = ::write(command.toCommand, report.data(), report.size());
        if (written > 0) report.remove_prefix(static_cast<std::size_t>(written));
        if (written < 0 && errno != EAGAIN && errno != EINTR) refused = true;
        if (report.empty() || refused) closeFd(command.toCommand);
      } else {
        keepErrors(command.fromCommand, pumped.errorText);
      }
    }
  }
  // A command that has ended has left all it wrote in the pipe.
  if (pumped.status) keepErrors(command.fromCommand, pumped.errorText);
  pumped.taken = !refused && report.empty();
  closeFd(command.toCommand);
  closeFd(command.fromCommand);
  return pumped;
}

// The outcome of a command that took the whole report or has ended.
PrintCommandRun verdict(const PumpedCommand& pumped) {
  if (!pumped.status) return {PrintCommandRun::End::StillRunning, {}};
  const int status = *pumped.status;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return {PrintCommandRun::End::Failed, withReason(statusText(status), pumped.errorText)};
  }
  if (!pumped.taken) {
    return {PrintCommandRun::End::Failed,
            withReason("the command ended before taking the whole report", pumped.errorText)};
  }
  return {PrintCommandRun::End::Succeeded, {}};
}

}  // namespace

PrintCommandRun PrintCommand::run(std::string_view report) {
  reapEnded();
  std::string whyNot;
  auto command = start(commandLine_, whyNot);
  if (!command) return {PrintCommandRun::End::Failed, whyNot};
  const PumpedCommand pumped = pump(*command, report, Clock::now() + waitLimit_);
  if (!pumped.status && !pumped.taken) {
    // Half a report must not reach the paper: the command goes.
    ::kill(command->pid, SIGKILL);
    while (::waitpid(command->pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return {PrintCommandRun::End::Failed, withReason("the command did not take the report", pumped.errorText)};
  }
  if (!pumped.status) leftRunning_.push_back(command->pid);
  return verdict(pumped);
}

}  // namespace koba
