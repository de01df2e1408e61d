/*
 * Turns a signal into a readable pipe end, so that a loop waiting on descriptors wakes for it. The
 * handler notes the number and writes a byte; fd() gives the end to wait on. The state is global
 * because a handler receives no object.
 */
#include "engine/host/signal_watch.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <csignal>
#include <cstring>

namespace koba::host {
namespace {

int wakeRead = -1;
int wakeWrite = -1;
volatile std::sig_atomic_t caughtSignal = 0;

constexpr int kWatched[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void onSignal(int signal) {
  // Stored before the write, so whoever the byte wakes finds the number set.
  caughtSignal = signal;
  const char byte = 1;
  (void)!::write(wakeWrite, &byte, 1);
}

}  // namespace

SignalWatch::SignalWatch() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead = fds[0];
    wakeWrite = fds[1];
  }
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kWatched) ::sigaction(signal, &action, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
}

SignalWatch::~SignalWatch() {
  for (int signal : kWatched) ::signal(signal, SIG_DFL);
  ::close(wakeRead);
  ::close(wakeWrite);
  wakeRead = wakeWrite = -1;
}

int SignalWatch::fd() const { return wakeRead; }

int SignalWatch::caught() const { return caughtSignal; }

const char* signalName(int signal) {
  const char* name = sigabbrev_np(signal);
  return name ? name : "an unknown signal";
}

}  // namespace koba::host
