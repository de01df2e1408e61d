#include "engine/host/child_process.hpp"

#include <fcntl.h>
#include <spawn.h>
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
#include <vector>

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

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// The environment the program starts with: koba's own, with the descriptors
// of the notices named.
class ProgramEnvironment {
 public:
  ProgramEnvironment() {
    const std::string reports = std::string(kReportNoticeVariable) + "=";
    const std::string charts = std::string(kChartNoticeVariable) + "=";
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view text = *entry;
      if (!text.starts_with(reports) && !text.starts_with(charts)) entries_.emplace_back(text);
    }
    entries_.push_back(reports + std::to_string(kReportNoticeDescriptor));
    entries_.push_back(charts + std::to_string(kChartNoticeDescriptor));
    for (std::string& entry : entries_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
  }
  char* const* get() { return pointers_.data(); }

 private:
  std::vector<std::string> entries_;
  std::vector<char*> pointers_;
};

// posix_spawn's attributes and file actions, released however the start ends.
struct SpawnPlan {
  SpawnPlan() {
    ::posix_spawnattr_init(&attributes);
    ::posix_spawn_file_actions_init(&actions);
  }
  ~SpawnPlan() {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
  }
  SpawnPlan(const SpawnPlan&) = delete;
  SpawnPlan& operator=(const SpawnPlan&) = delete;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
};

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& executable, const std::string& startName)
    : startName_(startName) {
  Pipe in = makePipe();
  Pipe out = makePipe();
  Pipe err = makePipe();
  Pipe notices = makePipe();
  Pipe charts = makePipe();
  // What the program gets, descriptor by descriptor: its three streams, the
  // report notices and the chart notices; nothing else koba holds or
  // inherited. An end below these places is first lifted above them, so
  // none is overwritten before it is placed (the placed copies are not
  // close-on-exec: hand-overs keep them).
  int* placed[] = {&in.read, &out.write, &err.write, &notices.write, &charts.write};
  static_assert(kReportNoticeDescriptor == 3 && kChartNoticeDescriptor == 4);
  constexpr int kPlaced = static_cast<int>(std::size(placed));
  for (int* end : placed) {
    if (*end >= kPlaced) continue;
    const int lifted = ::fcntl(*end, F_DUPFD_CLOEXEC, kPlaced);
    if (lifted < 0) throw std::runtime_error(std::string("cannot place a pipe: ") + std::strerror(errno));
    ::close(*end);
    *end = lifted;
  }
  SpawnPlan plan;
  for (int place = 0; place < kPlaced; ++place)
    ::posix_spawn_file_actions_adddup2(&plan.actions, *placed[place], place);
  ::posix_spawn_file_actions_addclosefrom_np(&plan.actions, kPlaced);
  // A group of its own, made before the exec; and the usual SIGPIPE, which
  // koba ignores for itself.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  ::posix_spawnattr_setsigdefault(&plan.attributes, &defaults);
  ::posix_spawnattr_setpgroup(&plan.attributes, 0);
  ::posix_spawnattr_setflags(&plan.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
  ProgramEnvironment environment;
  const std::string path = executable.string();
  std::string argument0 = executable.filename().string();
  char* const arguments[] = {argument0.data(), nullptr};
  // Started without copying koba's memory (a vfork), and returned only once
  // the program runs: its start overlaps koba's own, and a program that
  // cannot be started is told here, not by a child that exits.
  const int failed =
      ::posix_spawn(&pid_, path.c_str(), &plan.actions, &plan.attributes, arguments, environment.get());
  for (const int end : {in.read, out.write, err.write, notices.write, charts.write}) ::close(end);
  if (failed != 0) {
    for (const int end : {in.write, out.read, err.read, notices.read, charts.read}) ::close(end);
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(failed));
  }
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
  if (name.empty()) return startName_;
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
