#pragma once
// One program's run: its channel to the screen engine and its printer, from
// the common start (printer opened, screen library loaded) to the end.

#include <functional>
#include <string_view>

#include "kernel/engine_link/engine_link.hpp"
#include "kernel/report/report_line.hpp"
#include "kernel/report/report_printer.hpp"

namespace koba {

struct ProgramStart {
  std::string_view name;     // the program's own name, e.g. "KOBAMENU"
  std::string_view library;  // "KOBA2.LBR"; empty: no MEMO is sent
};

inline constexpr std::string_view kWaitMessage = "PLEASE WAIT ... CALCULATING.";

class Session {
 public:
  // The common start. A program started straight on a terminal does not
  // write protocol bytes there: it restarts itself under the screen engine.
  // A printer that cannot be written is shown once in a run, by the first
  // program that finds it so, not again after every hand-over.
  explicit Session(const ProgramStart& start);
  // The last commands reach the engine before the printer is released.
  ~Session() { link_.flush(); }

  EngineLink& link() { return link_; }
  ReportPrinter& printer() { return printer_; }

  // Writes a whole report; a printer that cannot be written is reported with
  // an ERROR and the dialogue goes on.
  void printReport(const Report& report);
  // The same for a report made line by line as it prints (a long schedule).
  void printReport(const std::function<void(const ReportSink&)>& makeReport);

  // Written at once: the user reads it while the program calculates.
  void showWaitMessage() {
    link_.message(kWaitMessage);
    link_.flush();
  }

 private:
  void printerNotReady();

  EngineLink link_;
  ReportPrinter printer_;
};

}  // namespace koba
