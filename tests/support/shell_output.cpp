/*
 * Runs a command line through popen, reads its output to the end, then keeps the wait status for
 * exitedWith().
 */
#include "tests/support/shell_output.hpp"

#include <sys/wait.h>
#include <array>
#include <cstdio>

namespace koba::testing {

bool ShellOutput::exitedWith(int code) const {
  // -1 is not a wait status, so it is ruled out before the macros decode it.
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

ShellOutput shellOutput(const std::string& commandLine) {
  ShellOutput result;
  FILE* pipe = ::popen(commandLine.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    result.text.append(buffer.data(), n);
  result.status = ::pclose(pipe);
  return result;
}

}  // namespace koba::testing
