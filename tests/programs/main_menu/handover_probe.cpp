// A stand-in for the next program of a hand-over: it says which process it
// runs in and asks one menu on the same pipes, then ends with status 7.

#include <unistd.h>
#include <string>

#include "kernel/engine_link/engine_link.hpp"

int main() {
  koba::EngineLink link;
  link.message("PID " + std::to_string(::getpid()));
  link.menu();
  return 7;
}
