/*
 * Lets the caller go on when standard output is no terminal; otherwise the process becomes the
 * engine or exits with failure.
 */
#include "kernel/process/terminal_start.hpp"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine_contract/program_directory.hpp"

namespace koba {

void restartUnderEngineIfOnTerminal(std::string_view programName) {
  if (!::isatty(STDOUT_FILENO)) return;
  const std::string name(programName);
  if (const auto engine = findProgram(ownExecutableDirectory(), "koba")) {
    const std::string path = engine->string();
    char* const arguments[] = {const_cast<char*>("koba"), const_cast<char*>(name.c_str()), nullptr};
    ::execv(path.c_str(), arguments);
  }
  // Reached when no engine was found or execv failed: a successful execv never returns.
  std::fprintf(stderr, "%s runs under the screen engine: start it with `koba %s`.\n", name.c_str(),
               name.c_str());
  std::exit(EXIT_FAILURE);
}

}  // namespace koba
