#pragma once
// How a run ended, as the terminal and the headless runs report it.

#include <string>

namespace koba::host {

struct RunEnd {
  enum class Kind {
    ProgramEnded,  // the program's output closed: it ended (or was killed)
    Fault,         // a command the engine could not carry out
    Signal,        // koba itself was told to stop
    Left,          // the user left at the request to enlarge the terminal
    InputEnded,    // the terminal's input ended: no key will come
  };
  Kind kind = Kind::ProgramEnded;
  std::string fault;  // Fault: what the program did, to follow its name
  int signal = 0;     // Signal: which one
};

}  // namespace koba::host
