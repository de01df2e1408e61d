#include "engine/host/child_process.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine_contract/report_notice.hpp"

namespace koba::host {
namespace {

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe makePipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  return {fds[0], fds[1]};
}

constexpr int kNoticeDescriptor = 3;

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
  const std::string path = executable.string();
  const std::string argument0 = executable.filename().string();
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error(std::string("cannot start a process: ") + std::strerror(errno));
  if (pid_ == 0) {
    ::setpgid(0, 0);
    ::dup2(in.read, STDIN_FILENO);
    ::dup2(out.write, STDOUT_FILENO);
    ::dup2(err.write, STDERR_FILENO);
    // Descriptor 3 is not close-on-exec, so hand-overs keep it.
    if (notices.write == kNoticeDescriptor) {
      ::fcntl(kNoticeDescriptor, F_SETFD, 0);
    } else {
      ::dup2(notices.write, kNoticeDescriptor);
    }
    ::setenv(std::string(kReportNoticeVariable).c_str(), std::to_string(kNoticeDescriptor).c_str(), 1);
    // koba ignores SIGPIPE for itself; the program gets the usual behaviour.
    ::signal(SIGPIPE, SIG_DFL);
    char* const arguments[] = {const_cast<char*>(argument0.c_str()), nullptr};
    ::execv(path.c_str(), arguments);
    const std::string message = "cannot start " + path + ": " + std::strerror(errno) + "\n";
    (void)!::write(STDERR_FILENO, message.data(), message.size());
    ::_exit(127);
  }
  ::close(in.read);
  ::close(out.write);
  ::close(err.write);
  ::close(notices.write);
  input_ = in.write;
  output_ = out.read;
  errors_ = err.read;
  notices_ = notices.read;
}

ChildProcess::~ChildProcess() {
  stop();
  closeInput();
  closeOutput();
  closeErrors();
  closeNotices();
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
  ::kill(pid_, SIGTERM);
  for (int tries = 0; tries < 50 && !status_; ++tries) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = status;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid_, SIGKILL);
  wait();
}

}  // namespace koba::host
