#pragma once
// The printer channel of a program. A report routine prints its lines, which
// are collected in memory, and finishReport() hands the whole report to the
// destination in one write, so a report is never left half-printed between
// two others. Every line ends with CR LF. A line printed with LineEnd::Stay is
// continued by the next printUsing or printLine; printBlank writes a line end
// alone, which ends an open line or else makes an empty one.
//
// A file destination is appended to and never truncated. A pipe destination
// starts its command at the first report and keeps it running until close(),
// which waits for it; the command's output is discarded, because this
// program's standard output is the engine's command channel. Both descriptors
// are close-on-exec, so a hand-over to another program does not inherit them,
// and a command that has gone away gives a write error, not a SIGPIPE.

#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "kernel/report/printer_destination.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

class ReportPrinter {
 public:
  explicit ReportPrinter(PrinterDestination destination);
  ~ReportPrinter();
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  // A file is opened here; a pipe's command starts with the first report.
  // False when the file cannot be opened; finishReport() tries again.
  bool open();

  void printLine(std::string_view text);
  void printBlank();
  void printUsing(std::string_view mask, std::span<const double> values, LineEnd end = LineEnd::End);
  void print(const Report& report);

  // Writes the lines collected since the last report. False when the
  // destination cannot be opened or written; the report is then dropped and the
  // channel released, so the next report opens it afresh.
  bool finishReport();

  // Hands any collected lines to the destination now (the points where a
  // program lets its printer catch up: back at the main menu, before a hand-over).
  void flush();

  // Flushes and releases the channel; a pipe's command is waited for.
  void close();

  const PrinterDestination& destination() const { return destination_; }

 private:
  void append(std::string_view text, LineEnd end);
  bool openChannel();
  bool startCommand();
  void release();

  PrinterDestination destination_;
  int fd_ = -1;
  pid_t command_ = -1;
  std::string collected_;
};

}  // namespace koba
