#include "engine/host/child_process.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "engine_contract/chart_notice.hpp"
#include "engine_contract/report_notice.hpp"

namespace koba::host {
namespace {

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe makePipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  return {fds[0], fds[1]};
}

constexpr int kNoticeDescriptor = kReportNoticeDescriptor;
constexpr int kChartDescriptor = kChartNoticeDescriptor;

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& executable, const std::string& startName)
    : startName_(startName) {
  Pipe in = makePipe();
  Pipe out = makePipe();
  Pipe err = makePipe();
  Pipe notices = makePipe();
  Pipe charts = makePipe();
  const std::string path = executable.string();
  const std::string argument0 = executable.filename().string();
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error(std::string("cannot start a process: ") + std::strerror(errno));
  if (pid_ == 0) {
    ::setpgid(0, 0);
    // What the program gets, descriptor by descriptor: its three streams, the
    // report notices and the chart notices; nothing else koba holds or
    // inherited. Each end is first lifted above these places, so none is
    // overwritten before it is placed (dup2's copies are not close-on-exec:
    // hand-overs keep them).
    int placed[] = {in.read, out.write, err.write, notices.write, charts.write};
    static_assert(kNoticeDescriptor == 3 && kChartDescriptor == 4);
    constexpr int kPlaced = static_cast<int>(std::size(placed));
    for (int& end : placed) end = ::fcntl(end, F_DUPFD, kPlaced);
    for (int place = 0; place < kPlaced; ++place) ::dup2(placed[place], place);
    ::close_range(kPlaced, ~0U, 0);
    ::setenv(std::string(kReportNoticeVariable).c_str(), std::to_string(kNoticeDescriptor).c_str(), 1);
    ::setenv(std::string(kChartNoticeVariable).c_str(), std::to_string(kChartDescriptor).c_str(), 1);
    // koba ignores SIGPIPE for itself; the program gets the usual behaviour.
    ::signal(SIGPIPE, SIG_DFL);
    char* const arguments[] = {const_cast<char*>(argument0.c_str()), nullptr};
    ::execv(path.c_str(), arguments);
    const std::string message = "cannot start " + path + ": " + std::strerror(errno) + "\n";
    (void)!::write(STDERR_FILENO, message.data(), message.size());
    ::_exit(127);
  }
  // Set from both sides, so that the group exists before either goes on.
  ::setpgid(pid_, pid_);
  ::close(in.read);
  ::close(out.write);
  ::close(err.write);
  ::close(notices.write);
  ::close(charts.write);
  input_ = in.write;
  output_ = out.read;
  errors_ = err.read;
  notices_ = notices.read;
  charts_ = charts.read;
}

ChildProcess::~ChildProcess() {
  stop();
  closeInput();
  closeOutput();
  closeErrors();
  closeNotices();
  closeCharts();
}

bool ChildProcess::write(const std::string& bytes) {
  std::size_t done = 0;
  while (input_ >= 0 && done < bytes.size()) {
    const ssize_t n = ::write(input_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return input_ >= 0;
}

void ChildProcess::closeInput() { closeFd(input_); }
void ChildProcess::closeOutput() { closeFd(output_); }
void ChildProcess::closeErrors() { closeFd(errors_); }
void ChildProcess::closeNotices() { closeFd(notices_); }
void ChildProcess::closeCharts() { closeFd(charts_); }

std::string ChildProcess::currentName() const {
  std::string name;
  if (running()) std::getline(std::ifstream("/proc/" + std::to_string(pid_) + "/comm"), name);
  // Until its exec the child bears koba's own name: a run that ends that soon
  // (at once on the end of the terminal's input) still names the program.
  std::string ownName;
  std::getline(std::ifstream("/proc/self/comm"), ownName);
  if (name.empty() || name == ownName) return startName_;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

int ChildProcess::wait() {
  while (!status_) {
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_) {
      status_ = status;
    } else if (errno != EINTR) {
      status_ = 0;
    }
  }
  return *status_;
}

void ChildProcess::stop() {
  if (!running()) return;
  ::kill(-pid_, SIGTERM);
  for (int tries = 0; tries < 50 && !status_; ++tries) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = status;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(-pid_, SIGKILL);
  wait();
}

void ChildProcess::endGroup() {
  if (pid_ <= 0 || ::kill(-pid_, 0) != 0) return;
  ::kill(-pid_, SIGTERM);
  for (int tries = 0; tries < 50; ++tries) {
    if (::kill(-pid_, 0) != 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(-pid_, SIGKILL);
}

}  // namespace koba::host
