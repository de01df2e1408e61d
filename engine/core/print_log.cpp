#include "engine/core/print_log.hpp"

#include <algorithm>

namespace koba::engine {
namespace {

// The message line holds 80 characters; a long path is shortened to its file name.
constexpr std::size_t kNoteWidth = 78;

bool isPipe(const std::string& destination) { return destination.starts_with('|'); }

std::string commandOf(const std::string& destination) { return destination.substr(1); }

std::string reports(int count) { return std::to_string(count) + (count == 1 ? " report" : " reports"); }

std::string fileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A report's lines as shown: line ends taken off, a form feed or another
// control character shown as a blank.
void appendShownLines(const std::string& text, std::vector<std::string>& lines) {
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    std::replace_if(line.begin(), line.end(), [](unsigned char c) { return c < ' ' || c > '~'; }, ' ');
    lines.push_back(std::move(line));
    start = end + 1;
  }
}

}  // namespace

void PrintLog::add(ReportNotice notice) {
  if (notice.outcome == ReportNotice::Outcome::Failed) {
    ++failures_;
    lastFailure_ = std::move(notice);
    return;
  }
  printed_.push_back(std::move(notice));
}

std::string PrintLog::noteFor(const ReportNotice& notice) {
  const std::string lines = std::to_string(notice.lineCount()) + (notice.lineCount() == 1 ? " LINE" : " LINES");
  const bool pipe = isPipe(notice.destination);
  const auto note = [&](const std::string& where) {
    if (notice.outcome == ReportNotice::Outcome::Running) {
      return "REPORT SENT: " + lines + " TO " + where + ", STILL PRINTING";
    }
    return "REPORT PRINTED: " + lines + (pipe ? " PIPED TO " : " TO ") + where;
  };
  const std::string where = pipe ? commandOf(notice.destination) : notice.destination;
  std::string shown = note(where);
  if (shown.size() > kNoteWidth && !pipe) shown = note(fileName(where));
  return shown.substr(0, kNoteWidth);
}

std::vector<std::string> PrintLog::viewerLines() const {
  std::vector<std::string> lines;
  if (printed_.empty()) lines.push_back("No report has been printed in this run.");
  if (failures_ > 0) {
    lines.push_back(reports(failures_) + " could not be printed to " + lastFailure_.destination + ".");
    if (!lastFailure_.detail.empty()) lines.push_back("The last one: " + lastFailure_.detail);
    lines.push_back("");
  }
  const int count = static_cast<int>(printed_.size());
  for (int i = count - 1; i >= 0; --i) {
    const ReportNotice& report = printed_[static_cast<std::size_t>(i)];
    lines.push_back("=== Report " + std::to_string(i + 1) + " of " + std::to_string(count) + ", " +
                    std::to_string(report.lineCount()) + " lines to " + report.destination + " ===");
    appendShownLines(report.text, lines);
  }
  return lines;
}

std::string PrintLog::summary() const {
  std::string line = "koba: ";
  if (!printed_.empty()) {
    const std::string& destination = printed_.back().destination;
    line += reports(static_cast<int>(printed_.size())) +
            (isPipe(destination) ? " piped to " + commandOf(destination) : " appended to " + destination);
    // Whether those the command had not finished were printed is not known.
    const auto running = std::count_if(printed_.begin(), printed_.end(), [](const ReportNotice& notice) {
      return notice.outcome == ReportNotice::Outcome::Running;
    });
    if (running > 0) line += " (" + std::to_string(running) + " still printing when last seen)";
  } else if (failures_ == 0) {
    line += "no report was printed";
  }
  if (failures_ > 0) {
    if (!printed_.empty()) line += "; ";
    line += "printing failed: " + reports(failures_) + " not printed to " + lastFailure_.destination;
    if (!lastFailure_.detail.empty()) line += " (" + lastFailure_.detail + ")";
  }
  return line;
}

}  // namespace koba::engine
