#include "engine/host/conversation.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>

#include "engine/host/chart_printing.hpp"
#include "engine_contract/command_frame.hpp"

namespace koba::host {
namespace {

// A program's console line is at most a framed command of 78 characters; far
// longer output without a line end is not a command.
constexpr std::size_t kLongestLine = 4096;

void setNonBlocking(int fd) {
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Feeds `reader` all that the non-blocking descriptor holds now. True when
// the descriptor has ended, or failed, and is to be closed: its end comes when
// every program of the run has ended.
template <class Reader>
bool feedWaiting(int fd, Reader& reader) {
  if (fd < 0) return false;
  char bytes[4096];
  for (;;) {
    const ssize_t n = ::read(fd, bytes, sizeof bytes);
    if (n > 0) {
      reader.feed(std::string_view(bytes, static_cast<std::size_t>(n)));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return n == 0 || errno != EAGAIN;
    }
  }
}

[[noreturn]] void notFramed(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  throw engine::ProtocolFault("wrote a line that is not a framed command: \"" + printableLine(line) + "\"");
}

}  // namespace

Conversation::Conversation(engine::Engine& engine, ChildProcess& program, Trace& trace)
    : engine_(engine), program_(program), trace_(trace) {
  setNonBlocking(program_.outputFd());
  setNonBlocking(program_.errorFd());
  setNonBlocking(program_.noticeFd());
  setNonBlocking(program_.chartFd());
}

std::vector<int> Conversation::service(const std::vector<int>& extraFds, int timeoutMs) {
  std::vector<pollfd> watched;
  const int output = program_.outputFd();
  const int errors = program_.errorFd();
  if (output >= 0) watched.push_back({output, POLLIN, 0});
  if (errors >= 0) watched.push_back({errors, POLLIN, 0});
  if (program_.noticeFd() >= 0) watched.push_back({program_.noticeFd(), POLLIN, 0});
  if (program_.chartFd() >= 0) watched.push_back({program_.chartFd(), POLLIN, 0});
  const std::size_t firstExtra = watched.size();
  for (int fd : extraFds) watched.push_back({fd, POLLIN, 0});
  std::vector<int> ready;
  if (::poll(watched.data(), watched.size(), timeoutMs) <= 0) return ready;
  // A notice is written before the commands that follow its report.
  collectBesideCommands();
  for (std::size_t i = 0; i < watched.size(); ++i) {
    if (watched[i].revents == 0) continue;
    if (i >= firstExtra) {
      ready.push_back(watched[i].fd);
    } else if (watched[i].fd == errors) {
      collectErrors();
    } else if (watched[i].fd == output) {
      takeOutput();
      // A notice or a chart is written whole before the commands that follow
      // it: once those commands are read, so are they, even when they came
      // after the first look above.
      collectBesideCommands();
    }
  }
  carryOut();
  return ready;
}

bool Conversation::settle(const std::vector<int>& extraFds) {
  for (;;) {
    carryOut();
    if (engine_.awaitingKey() || programEnded()) return true;
    if (!service(extraFds, -1).empty()) return false;
  }
}

void Conversation::press(const engine::Keystroke& keystroke, std::optional<engine::KeyTime> typedAt) {
  const auto reply = engine_.press(keystroke, typedAt);
  if (auto chartLines = engine_.takeChartPrint()) {
    ChartPrint printed = printChart(*chartLines);
    engine_.chartPrinted(std::move(printed.notice), printed.notReadyError);
  }
  if (reply) {
    trace_.replyLines(*reply);
    // A program that no longer reads has ended; its closed output says so.
    program_.write(*reply);
    carryOut();
  }
}

void Conversation::takeOutput() {
  char bytes[4096];
  const ssize_t n = ::read(program_.outputFd(), bytes, sizeof bytes);
  if (n < 0) {
    if (errno == EAGAIN || errno == EINTR) return;
  }
  if (n <= 0) {
    program_.closeOutput();
    collectErrors();
    if (!partialLine_.empty()) notFramed(partialLine_);
    return;
  }
  partialLine_.append(bytes, static_cast<std::size_t>(n));
  for (auto end = partialLine_.find('\n'); end != std::string::npos; end = partialLine_.find('\n')) {
    const std::string line = partialLine_.substr(0, end + 1);
    partialLine_.erase(0, end + 1);
    const auto command = unframeCommand(line);
    if (!command) {
      trace_.note("not a framed command: " + printableLine(line));
      notFramed(line);
    }
    trace_.command(*command);
    pending_.push_back(*command);
  }
  if (partialLine_.size() > kLongestLine) notFramed(partialLine_);
}

void Conversation::collectErrors() {
  char bytes[4096];
  for (;;) {
    if (program_.errorFd() < 0) return;
    const ssize_t n = ::read(program_.errorFd(), bytes, sizeof bytes);
    if (n > 0) {
      errorText_.append(bytes, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) program_.closeErrors();
    return;
  }
}

void Conversation::collectNotices() {
  if (feedWaiting(program_.noticeFd(), notices_)) program_.closeNotices();
  while (auto notice = notices_.next()) {
    const bool failed = notice->outcome == ReportNotice::Outcome::Failed;
    trace_.note(failed ? "report not printed to " + notice->destination + ": " + notice->detail
                       : "report notice: " + engine::PrintLog::noteFor(*notice));
    engine_.notePrint(std::move(*notice));
  }
}

void Conversation::collectBesideCommands() {
  collectNotices();
  collectCharts();
}

void Conversation::collectCharts() {
  if (feedWaiting(program_.chartFd(), charts_)) program_.closeCharts();
  while (auto chart = charts_.next()) {
    engine_.offerChart(std::move(*chart));
  }
}

void Conversation::carryOut() {
  while (!engine_.awaitingKey() && !pending_.empty()) {
    const std::string command = std::move(pending_.front());
    pending_.pop_front();
    engine_.execute(command);
  }
}

}  // namespace koba::host
