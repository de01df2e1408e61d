#include <algorithm>
#include <cctype>
#include <string>
#include <unistd.h>

#include "engine_contract/program_directory.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

std::string capitals(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

}  // namespace

void handOver(Session& session, std::string_view programName) {
  const auto program = findProgram(ownExecutableDirectory(), programName);
  if (!program) {
    session.link().error("PROGRAM " + capitals(programName) + " IS NOT INSTALLED ... CHOOSE ANOTHER ITEM.");
    return;
  }
  // The next program opens the printer itself; everything printed so far is
  // on its way before this process image is replaced.
  session.printer().close();
  const std::string path = program->string();
  const std::string name = program->filename().string();
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(path.c_str(), arguments);
  session.printer().open();
  session.link().error("PROGRAM " + capitals(programName) + " COULD NOT BE STARTED ... CHOOSE ANOTHER ITEM.");
}

}  // namespace koba
