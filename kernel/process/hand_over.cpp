#include "kernel/process/hand_over.hpp"

#include <unistd.h>
#include <string>

#include "engine_contract/letter_case.hpp"
#include "engine_contract/program_directory.hpp"

namespace koba {

void handOver(EngineLink& link, ReportPrinter& printer, std::string_view programName) {
  const auto program = findProgram(ownExecutableDirectory(), programName);
  if (!program) {
    link.error("PROGRAM " + inCapitals(programName) + " IS NOT INSTALLED ... CHOOSE ANOTHER ITEM.");
    return;
  }
  // The commands sent so far reach the engine and the last reply leaves the
  // pipe; the next program opens the printer itself; everything printed so
  // far is on its way before this process image is replaced.
  link.flush();
  printer.close();
  const std::string path = program->string();
  const std::string name = program->filename().string();
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(path.c_str(), arguments);
  printer.open();
  link.error("PROGRAM " + inCapitals(programName) + " COULD NOT BE STARTED ... CHOOSE ANOTHER ITEM.");
}

}  // namespace koba
