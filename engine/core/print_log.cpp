/*
 * Keeps the account of the reports printed in a run and words it for the message line, the viewer
 * and the closing line. add counts each notice and stores those that did not fail, then trims the
 * store to its bounds. startPrint resets the counts of one print, which printNote reads, while the
 * run's totals go on.
 */
#include "engine/core/print_log.hpp"

#include <algorithm>

namespace koba::engine {
namespace {

// The message line holds 80 characters; a long path is shortened to its file name.
constexpr std::size_t kNoteWidth = 78;

// A destination that starts with '|' is a command the reports are piped to; commandOf drops that
// mark.
bool isPipe(const std::string& destination) { return destination.starts_with('|'); }

std::string commandOf(const std::string& destination) { return destination.substr(1); }

std::string reports(int count) { return std::to_string(count) + (count == 1 ? " report" : " reports"); }

std::string fileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The counts cover the whole print, but the wording and the destination come from its last notice.
std::string note(int reportCount, std::int64_t lineCount, const ReportNotice& last) {
  const std::string lines = std::to_string(lineCount) + (lineCount == 1 ? " LINE" : " LINES");
  const std::string what = reportCount == 1 ? "REPORT" : std::to_string(reportCount) + " REPORTS";
  const bool pipe = isPipe(last.destination);
  const auto shown = [&](const std::string& where) {
    if (last.outcome == ReportNotice::Outcome::Running) {
      return what + " SENT: " + lines + " TO " + where + ", STILL PRINTING";
    }
    return what + " PRINTED: " + lines + (pipe ? " PIPED TO " : " TO ") + where;
  };
  const std::string where = pipe ? commandOf(last.destination) : last.destination;
  std::string text = shown(where);
  // A path can be shortened to its file name; a long command is simply cut at the end.
  if (text.size() > kNoteWidth && !pipe) text = shown(fileName(where));
  return text.substr(0, kNoteWidth);
}

}  // namespace

void PrintLog::add(ReportNotice notice) {
  // A failure is counted apart and keeps no text; a later one replaces it in lastFailure_.
  if (notice.outcome == ReportNotice::Outcome::Failed) {
    ++failures_;
    notice.text.clear();
    lastFailure_ = std::move(notice);
    return;
  }
  ++printedCount_;
  if (notice.outcome == ReportNotice::Outcome::Running) ++runningCount_;
  lastDestination_ = notice.destination;
  ++printReports_;
  printLines_ += notice.lineCount();
  printLast_ = ReportNotice(notice.outcome, notice.destination, {}, {});
  auto kept = std::make_shared<KeptReport>();
  kept->number = printedCount_;
  // The head and the text's size are taken before the notice is moved into the kept report.
  kept->head = notice.text.substr(0, KeptReport::kHeadBytes);
  keptTextBytes_ += notice.text.size();
  kept->notice = std::move(notice);
  kept_.push_back(std::move(kept));
  keepWithinBounds();
}

// The oldest go first: their texts, then the reports themselves. A text
// already in a viewer stays there until it closes.
void PrintLog::keepWithinBounds() {
  // A report of 5 MiB exceeds the 4 MiB limit by itself, so even the newest one can lose its text
  // here.
  for (auto& report : kept_) {
    if (keptTextBytes_ <= kKeptTextBytes) break;
    if (report->textDropped || report->notice.text.empty()) continue;
    // An open viewer may share this report, so a lighter copy takes its place and the shared one
    // is left unchanged.
    auto lighter = std::make_shared<KeptReport>(*report);
    ReportNotice& notice = lighter->notice;
    keptTextBytes_ -= notice.text.size();
    // Line and byte counts are stored before the text goes, as the viewer asks for them
    // afterwards.
    notice.lines = notice.lineCount();
    notice.reportBytes = static_cast<std::int64_t>(notice.byteCount());
    lighter->head = notice.text.substr(0, KeptReport::kHeadBytes);
    notice.text = std::string();
    lighter->textDropped = true;
    report = std::move(lighter);
  }
  while (kept_.size() > kKeptReports) {
    // A text dropped earlier has size 0 here, so its bytes are not subtracted twice.
    keptTextBytes_ -= kept_.front()->notice.text.size();
    kept_.pop_front();
  }
}

void PrintLog::startPrint() {
  printReports_ = 0;
  printLines_ = 0;
}

std::string PrintLog::noteFor(const ReportNotice& notice) { return note(1, notice.lineCount(), notice); }

std::string PrintLog::printNote() const {
  return printReports_ == 0 ? "" : note(printReports_, printLines_, printLast_);
}

std::shared_ptr<const PagerText> PrintLog::viewerText() const {
  std::vector<std::string> header;
  if (printedCount_ == 0) header.push_back("No report has been printed in this run.");
  if (failures_ > 0) {
    header.push_back(reports(failures_) + " could not be printed to " + lastFailure_.destination + ".");
    if (!lastFailure_.detail.empty()) header.push_back("The last one: " + lastFailure_.detail);
    header.push_back("");
  }
  // With 1005 printed and 1000 kept, the tail names 5.
  const int notListed = printedCount_ - static_cast<int>(kept_.size());
  // The viewer gets its own list of shared pointers, so reports added or dropped later do not
  // change an open one.
  std::vector<std::shared_ptr<const KeptReport>> listed(kept_.begin(), kept_.end());
  auto text = std::make_shared<ReportViewerText>(std::move(header), listed, printedCount_);
  if (notListed == 0) return text;
  // The earliest reports are named, below the latest, as no longer kept.
  struct WithTail : PagerText {
    std::shared_ptr<const PagerText> body;
    std::string tail;
    std::size_t lineCount() const override { return body->lineCount() + 1; }
    std::string line(std::size_t index) const override {
      return index < body->lineCount() ? body->line(index) : tail;
    }
  };
  auto whole = std::make_shared<WithTail>();
  whole->body = std::move(text);
  whole->tail = "(" + reports(notListed) + " printed earlier in this run are no longer kept)";
  return whole;
}

// Both halves can appear: "koba: 2 reports appended to LPT1.PRN; printing failed: 1 report not
// printed to LPT1.PRN".
std::string PrintLog::summary() const {
  std::string line = "koba: ";
  if (printedCount_ > 0) {
    line += reports(printedCount_) + (isPipe(lastDestination_) ? " piped to " + commandOf(lastDestination_)
                                                               : " appended to " + lastDestination_);
    // Whether those the command had not finished were printed is not known.
    if (runningCount_ > 0) line += " (" + std::to_string(runningCount_) + " still printing when last seen)";
  } else if (failures_ == 0) {
    line += "no report was printed";
  }
  if (failures_ > 0) {
    if (printedCount_ > 0) line += "; ";
    line += "printing failed: " + reports(failures_) + " not printed to " + lastFailure_.destination;
    if (!lastFailure_.detail.empty()) line += " (" + lastFailure_.detail + ")";
  }
  return line;
}

}  // namespace koba::engine
