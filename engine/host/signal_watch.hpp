#pragma once
// SIGINT, SIGTERM and SIGHUP end a run in order (the terminal restored, the
// program stopped) instead of killing koba on the spot: while a SignalWatch
// lives, such a signal makes its descriptor readable and is remembered.
// SIGPIPE is ignored, so that a program gone away shows as a closed pipe.

namespace koba::host {

class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  int fd() const;
  // The signal caught, or 0.
  int caught() const;
};

const char* signalName(int signal);

}  // namespace koba::host
