#pragma once
// The printer channel of a program. A report routine prints its lines and
// finishReport() ends the report. Every line ends with CR LF. A line printed
// with LineEnd::Stay is continued by the next line printed; a blank line
// writes a line end alone, which ends an open line or else makes an empty one.
//
// The destination gets each report as it is made, a bounded chunk at a
// time, so a long report (a loan schedule of thousands of payments) never
// lies whole in memory; a report shorter than a chunk is one write. A file
// is opened by its name for every report and never truncated beyond taking
// back a report it could not take whole (printer_file.hpp): it is made by
// the first report, and a hand-over inherits no descriptor of it. A pipe
// destination runs its command once per report (print_command.hpp), so a
// spooler prints each report at once and a failing command is seen at the
// report it failed. Each finished report is announced to the screen engine
// (report_announcer.hpp): with its beginning, and where it lies in a file.

#include <optional>
#include <string>
#include <string_view>

#include "kernel/report/print_command.hpp"
#include "kernel/report/printer_destination.hpp"
#include "kernel/report/printer_file.hpp"
#include "kernel/report/report_announcer.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

class ReportPrinter {
 public:
  // The destination is written this much at a time.
  static constexpr std::size_t kChunkBytes = 64 * 1024;
  // The engine is told this much of a report's text at most.
  static constexpr std::size_t kAnnouncedTextBytes = 256 * 1024;

  explicit ReportPrinter(PrinterDestination destination);
  ~ReportPrinter();
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  // Checks that the file can be written, without making it (it is made by
  // the first report). False when it cannot; every report tries again.
  bool open();

  void print(const ReportLine& line);
  void print(const Report& report);

  // Ends the report printed since the last one. False when the destination
  // could not be opened or written, or its command failed: a file is then
  // left as it was before the report.
  bool finishReport();
  // The same, giving the notice it announced (none when no report was under way).
  std::optional<ReportNotice> endReport();

  // Ends a report left open (the points where a program lets its printer
  // catch up: back at the main menu, before a hand-over).
  void flush();

  // Flushes and releases the channel. A print command is not waited for
  // beyond its wait limit.
  void close();

  const PrinterDestination& destination() const { return destination_; }

 private:
  void append(std::string_view text, LineEnd end);
  void writeChunk();
  ReportNotice pipeReport();
  ReportNotice fileReport();

  PrinterDestination destination_;
  std::optional<PrintCommand> command_;
  ReportAnnouncer announcer_;
  PrinterFile file_;

  // The report under way.
  bool underway_ = false;
  bool begun_ = false;     // the destination has been opened for it
  std::string pending_;    // made, not yet written
  std::string announced_;  // its beginning, for the engine
  std::int64_t lines_ = 0;
  std::int64_t bytes_ = 0;
  char lastByte_ = '\n';
  std::optional<std::string> failure_;
};

}  // namespace koba
