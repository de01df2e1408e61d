#pragma once
// The printer channel of a program. A report routine prints its lines, which
// are collected in memory, and finishReport() hands the whole report to the
// destination in one write, so a report is never left half-printed between
// two others. Every line ends with CR LF. A line printed with LineEnd::Stay is
// continued by the next line printed; a blank line writes a line end alone,
// which ends an open line or else makes an empty one.
//
// A file destination is created at the first report, appended to and never
// truncated; its descriptor is close-on-exec, so a hand-over to another
// program does not inherit it. A pipe destination runs its command once per
// report (print_command.hpp), so a spooler prints each report at once and a
// failing command is seen at the report it failed. Each finished report is
// announced to the screen engine (report_announcer.hpp).

#include <optional>
#include <string>
#include <string_view>

#include "kernel/report/print_command.hpp"
#include "kernel/report/printer_destination.hpp"
#include "kernel/report/report_announcer.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

class ReportPrinter {
 public:
  explicit ReportPrinter(PrinterDestination destination);
  ~ReportPrinter();
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  // Checks that the file can be written, without making it (it is made by
  // the first report). False when it cannot; finishReport() tries again.
  bool open();

  void print(const Report& report);

  // Writes the lines collected since the last report. False when the
  // destination cannot be opened or written, or its command fails; the report
  // is then dropped and a file released, so the next report opens it afresh.
  bool finishReport();

  // Hands any collected lines to the destination now (the points where a
  // program lets its printer catch up: back at the main menu, before a hand-over).
  void flush();

  // Flushes and releases the channel. A print command is not waited for
  // beyond its wait limit.
  void close();

  const PrinterDestination& destination() const { return destination_; }

 private:
  void append(std::string_view text, LineEnd end);
  ReportNotice writeReport(std::string text);
  bool openFile();
  void release();

  PrinterDestination destination_;
  int fd_ = -1;
  std::optional<PrintCommand> command_;
  ReportAnnouncer announcer_;
  std::string collected_;
};

}  // namespace koba
