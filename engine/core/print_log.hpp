#pragma once
// What the programs of this run have printed, as they announced it on the
// report notice descriptor (engine_contract/report_notice.hpp): the latest
// reports for the F2 viewer, whatever the destination was, and the counts
// and failures, for the print note and the line koba writes at the end.
//
// The memory it takes is bounded however much is printed: of the reports'
// texts it keeps the latest up to kKeptTextBytes, and of the reports the
// latest kKeptReports. A report in a printer file is read back from there
// when its text is not kept; the viewer says what is no longer there.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/pager_text.hpp"
#include "engine/core/report_viewer.hpp"
#include "engine_contract/report_notice.hpp"

namespace koba::engine {

class PrintLog {
 public:
  static constexpr std::size_t kKeptTextBytes = 4 * 1024 * 1024;
  static constexpr std::size_t kKeptReports = 1000;

  void add(ReportNotice notice);

  // A print starts: the note counts the reports noted from here on.
  void startPrint();

  // How many reports reached the destination.
  int printedCount() const { return printedCount_; }
  int failures() const { return failures_; }
  // The last failed report's notice (its destination and detail); meaningful
  // only when failures() > 0.
  const ReportNotice& lastFailure() const { return lastFailure_; }

  // The message line's note for a notice: "REPORT PRINTED: 34 LINES TO LPT1.PRN".
  static std::string noteFor(const ReportNotice& notice);
  // The note of the print under way, counting every report of it:
  // "2 REPORTS PRINTED: 22 LINES TO LPT1.PRN"; empty when it printed none.
  std::string printNote() const;

  // The viewer's text: the reports, the last one first, each under a heading.
  std::shared_ptr<const PagerText> viewerText() const;

  // The line koba writes when the run is over:
  // "koba: 3 reports appended to LPT1.PRN", "koba: no report was printed", ...;
  // reports a command had not finished printing are counted apart.
  std::string summary() const;

 private:
  void keepWithinBounds();

  std::deque<std::shared_ptr<KeptReport>> kept_;
  std::size_t keptTextBytes_ = 0;
  int printedCount_ = 0;
  int runningCount_ = 0;
  std::string lastDestination_;
  int failures_ = 0;
  ReportNotice lastFailure_;
  // The reports of the print under way.
  int printReports_ = 0;
  std::int64_t printLines_ = 0;
  ReportNotice printLast_;
};

}  // namespace koba::engine
