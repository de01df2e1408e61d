#include <string>
#include <unistd.h>

#include "engine_contract/letter_case.hpp"
#include "engine_contract/program_directory.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {

void handOver(Session& session, std::string_view programName) {
  const auto program = findProgram(ownExecutableDirectory(), programName);
  if (!program) {
    session.link().error("PROGRAM " + inCapitals(programName) + " IS NOT INSTALLED ... CHOOSE ANOTHER ITEM.");
    return;
  }
  // The next program opens the printer itself; everything printed so far is
  // on its way before this process image is replaced.
  session.link().flush();
  session.printer().close();
  const std::string path = program->string();
  const std::string name = program->filename().string();
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(path.c_str(), arguments);
  session.printer().open();
  session.link().error("PROGRAM " + inCapitals(programName) + " COULD NOT BE STARTED ... CHOOSE ANOTHER ITEM.");
}

}  // namespace koba
