#pragma once
// Runs a shell command line and collects what it writes on standard output.

#include <string>

namespace koba::testing {

struct ShellOutput {
  std::string text;
  int status = -1;  // as waitpid gives it; -1 when the command could not be started
  bool exitedWith(int code) const;
};

ShellOutput shellOutput(const std::string& commandLine);

}  // namespace koba::testing
