#include "engine/terminal/terminal_rescue.hpp"

#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iterator>

namespace koba::terminal {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS};

volatile std::sig_atomic_t armed = 0;
int terminalFd = -1;
bool modesSaved = false;
termios savedModes{};
char resetBytes[256];
std::size_t resetLength = 0;
struct sigaction previousActions[std::size(kFatalSignals)];
std::terminate_handler previousTerminate = nullptr;

void restoreTerminal() {
  if (!armed) return;
  armed = 0;
  (void)!::write(terminalFd, resetBytes, resetLength);
  if (modesSaved) ::tcsetattr(terminalFd, TCSANOW, &savedModes);
}

extern "C" void onFatalSignal(int signal) {
  restoreTerminal();
  // Raised again under the action it had before (the default, or a sanitizer's
  // report), the signal ends the process as it would have.
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
    if (kFatalSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
  }
  ::raise(signal);
}

[[noreturn]] void onTerminate() {
  restoreTerminal();
  if (previousTerminate) previousTerminate();  // names the exception, then aborts
  std::abort();
}

}  // namespace

void armTerminalRescue(int fd, const termios* saved, std::string_view reset) {
  terminalFd = fd;
  modesSaved = saved != nullptr;
  if (saved) savedModes = *saved;
  resetLength = std::min(reset.size(), sizeof resetBytes);
  std::copy_n(reset.data(), resetLength, resetBytes);
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  action.sa_flags = SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
    ::sigaction(kFatalSignals[i], nullptr, &previousActions[i]);
    // An ignored signal ends nothing (SIGQUIT for a job started with &).
    if (previousActions[i].sa_handler != SIG_IGN) ::sigaction(kFatalSignals[i], &action, nullptr);
  }
  previousTerminate = std::set_terminate(onTerminate);
  armed = 1;
}

void disarmTerminalRescue() {
  armed = 0;
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
    ::sigaction(kFatalSignals[i], &previousActions[i], nullptr);
  }
  std::set_terminate(previousTerminate);
}

}  // namespace koba::terminal
