#pragma once
// One report's way into a printer file, a FIFO or a device named by path.
// The path is opened afresh for every report, so a file removed or replaced
// since the last one is made or taken anew, and without blocking: a FIFO
// nobody reads fails at once, and a reader that takes nothing more of the
// report for the wait limit fails it.
//
// A regular file is locked (flock) from the first byte of a report to its
// end, so reports of several sessions appending to one file follow one
// another whole however many writes each takes; a report that cannot be
// written whole is taken out again (the file cut back to its length before
// it), so the file only ever holds whole reports.

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine_contract/report_notice.hpp"

namespace koba {

class PrinterFile {
 public:
  using Clock = std::chrono::steady_clock;

  PrinterFile() = default;
  ~PrinterFile();
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  // Opens and locks the file for a report, waiting up to waitLimit for
  // another session's report to end. False, with failure() saying why, when
  // it cannot be written.
  bool begin(const std::string& path, std::chrono::milliseconds waitLimit);
  // False, with failure() saying why, when the bytes could not all be written.
  bool write(std::string_view bytes);
  // Ends the report; one not written whole is taken out of a regular file.
  void end(bool whole);

  const std::string& failure() const { return failure_; }
  // Where the report begins in a regular file, so it can be read back.
  std::optional<ReportPlace> place() const;

 private:
  bool fail(std::string why);

  int fd_ = -1;
  bool regular_ = false;
  off_t start_ = 0;
  ReportPlace identity_;
  std::chrono::milliseconds waitLimit_{0};
  std::string failure_;
};

}  // namespace koba
