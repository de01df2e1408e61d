#pragma once
// The F2 viewer's text: the reports of the run, the last one first, each
// under a heading. Its lines are made when shown: a report whose text koba
// kept is cut into lines once, one kept only by its place is read back from
// its printer file a window at a time, and one that is neither says so
// instead of showing what is no longer there.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/pager_text.hpp"
#include "engine_contract/report_notice.hpp"

namespace koba::engine {

// A printed report as koba keeps it: text dropped once the reports kept
// outgrow koba's bound (see print_log.hpp).
struct KeptReport {
  static constexpr std::size_t kHeadBytes = 256;
  int number = 0;  // 1 for the first report of the run
  ReportNotice notice;
  bool textDropped = false;
  // The first bytes of the report, kept with it: a printer file is read back
  // only while it still begins the report with them at its place (a file made
  // anew may have the old one's device and inode).
  std::string head;
};

class ReportViewerText : public PagerText {
 public:
  // header: lines above the reports; reports: the first printed first.
  ReportViewerText(std::vector<std::string> header,
                   const std::vector<std::shared_ptr<const KeptReport>>& reports, int reportCount);

  std::size_t lineCount() const override;
  std::string line(std::size_t index) const override;

 private:
  struct Part {
    std::size_t first = 0;  // the viewer line of its first line
    std::shared_ptr<const PagerText> text;
  };
  void add(std::shared_ptr<const PagerText> text);

  std::vector<Part> parts_;
  std::size_t lineCount_ = 0;
};

// A report's text as shown: line ends taken off, a form feed or another
// control character shown as a blank.
std::string shownLine(std::string_view printed);

}  // namespace koba::engine
