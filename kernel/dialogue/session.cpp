#include "kernel/dialogue/session.hpp"

#include "kernel/process/terminal_start.hpp"

namespace koba {

Session::Session(const ProgramStart& start) : printer_(printerDestinationFromEnvironment()) {
  restartUnderEngineIfOnTerminal(start.name);
  const bool printerReady = printer_.open();
  if (!start.library.empty()) link_.memo(start.library);
  if (!printerReady) link_.error(kPrinterNotReady);
}

void Session::showLimitMessage(std::string_view text) {
  link_.message(text);
  limitMessageShown_ = true;
}

void Session::clearLimitMessage() {
  if (limitMessageShown_) link_.message(" ");
  limitMessageShown_ = false;
}

void Session::printReport(const Report& report) {
  // The engine hears of the report (its notice) after the commands sent before it.
  link_.flush();
  printer_.print(report);
  if (!printer_.finishReport()) link_.error(kPrinterNotReady);
}

}  // namespace koba
