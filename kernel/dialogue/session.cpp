/*
 * Opens the printer, sends the screen library and feeds reports line by line to the printer, while
 * printer errors go to the screen over the link.
 */
#include "kernel/dialogue/session.hpp"

#include <cstdlib>
#include <string>

#include "engine_contract/printer_setting.hpp"
#include "kernel/process/terminal_start.hpp"

namespace koba {

Session::Session(const ProgramStart& start) : printer_(printerDestinationFromEnvironment()) {
  restartUnderEngineIfOnTerminal(start.name);
  const bool printerReady = printer_.open();
  if (!start.library.empty()) link_.memo(start.library);
  const std::string warned(kPrinterWarnedVariable);
  // The mark is kept in the environment because a program started from this one inherits it.
  if (!printerReady && !std::getenv(warned.c_str())) {
    printerNotReady();
    ::setenv(warned.c_str(), "1", 1);
  }
}

void Session::printerNotReady() { link_.error(koba::printerNotReady(printer_.destination().setting)); }

void Session::printReport(const Report& report) {
  printReport([&report](const ReportSink& print) {
    for (const ReportLine& line : report) print(line);
  });
}

void Session::printReport(const std::function<void(const ReportSink&)>& makeReport) {
  // The engine hears of the report (its notice) after the commands sent before it.
  link_.flush();
  makeReport([this](const ReportLine& line) { printer_.print(line); });
  // A failure is known only after the whole report was handed over; its ERROR waits for the next
  // flush.
  if (!printer_.finishReport()) printerNotReady();
}

}  // namespace koba
