#pragma once
// What the programs of this run have printed, as they announced it on the
// report notice descriptor (engine_contract/report_notice.hpp): a copy of each
// report printed, for the F2 viewer, whatever the destination was, and the
// failures, for the print note and the line koba writes at the end.

#include <string>
#include <vector>

#include "engine_contract/report_notice.hpp"

namespace koba::engine {

class PrintLog {
 public:
  void add(ReportNotice notice);

  // The reports that reached the destination, in the order printed.
  const std::vector<ReportNotice>& printed() const { return printed_; }
  int failures() const { return failures_; }
  // The last failed report's notice (its destination and detail); meaningful
  // only when failures() > 0.
  const ReportNotice& lastFailure() const { return lastFailure_; }

  // The message line's note for a notice: "REPORT PRINTED: 34 LINES TO LPT1.PRN".
  static std::string noteFor(const ReportNotice& notice);

  // The viewer's lines: the reports, the last one first, each under a heading.
  std::vector<std::string> viewerLines() const;

  // The line koba writes when the run is over:
  // "koba: 3 reports appended to LPT1.PRN", "koba: no report was printed", ...;
  // reports a command had not finished printing are counted apart.
  std::string summary() const;

 private:
  std::vector<ReportNotice> printed_;
  int failures_ = 0;
  ReportNotice lastFailure_;
};

}  // namespace koba::engine
