/*
 * Joins the kept reports into one long text for the pager, the latest first, each under a heading.
 * ReportViewerText is a list of parts with the line number at which each begins, and line() passes
 * a request on to the part that holds it. A report's lines come from its kept text if that is
 * whole, else from its printer file if that still holds them, else from the kept beginning,
 * followed by a line that tells what is missing.
 */
#include "engine/core/report_viewer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

namespace koba::engine {
namespace {

// Every so many lines of a report read back, where the line starts is kept,
// so paging anywhere reads little more than what it shows.
constexpr std::size_t kCheckpointLines = 256;
// More than three pages of the pager's 19 rows, so scrolling down does not read the file for each
// line.
constexpr std::size_t kWindowLines = 64;
constexpr std::size_t kReadBytes = 64 * 1024;

// The lines of a text koba holds.
class TextLines : public PagerText {
 public:
  // Notes where each line starts, up to lineLimit. A newline at the very end of the text opens no
  // further line.
  TextLines(std::shared_ptr<const KeptReport> report, std::size_t lineLimit) : report_(std::move(report)) {
    const std::string& text = report_->notice.text;
    for (std::size_t start = 0; start < text.size() && starts_.size() < lineLimit;) {
      starts_.push_back(start);
      const auto end = text.find('\n', start);
      start = end == std::string::npos ? text.size() : end + 1;
    }
  }
  std::size_t lineCount() const override { return starts_.size(); }
  std::string line(std::size_t index) const override {
    const std::string& text = report_->notice.text;
    auto end = text.find('\n', starts_[index]);
    if (end == std::string::npos) end = text.size();
    return shownLine(std::string_view(text).substr(starts_[index], end - starts_[index]));
  }

 private:
  // Shared, so the text stays while the viewer is open even if the log drops the report.
  std::shared_ptr<const KeptReport> report_;
  std::vector<std::size_t> starts_;
};

// The lines of a report read back from its printer file.
class FileLines : public PagerText {
 public:
  FileLines(std::string path, std::uint64_t offset, std::uint64_t bytes, std::size_t lines)
      : path_(std::move(path)), offset_(offset), bytes_(bytes), lines_(lines), checkpoints_{0} {}
  std::size_t lineCount() const override { return lines_; }
  // A line outside the window moves the window to begin there. If the file gave fewer lines than
  // announced, the line is shown empty.
  std::string line(std::size_t index) const override {
    if (index < windowFirst_ || index >= windowFirst_ + window_.size()) load(index);
    return index - windowFirst_ < window_.size() ? window_[index - windowFirst_] : std::string();
  }

 private:
  void load(std::size_t first) const {
    window_.clear();
    windowFirst_ = first;
    // O_NONBLOCK keeps the open from waiting should the path now name a FIFO.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    const std::size_t checkpoint = std::min(first / kCheckpointLines, checkpoints_.size() - 1);
    std::size_t lineNumber = checkpoint * kCheckpointLines;
    std::uint64_t position = checkpoints_[checkpoint];
    std::string current;
    std::string block(kReadBytes, '\0');
    while (position < bytes_ && window_.size() < kWindowLines) {
      const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kReadBytes, bytes_ - position));
      const ssize_t got = ::pread(fd, block.data(), wanted, static_cast<off_t>(offset_ + position));
      if (got <= 0) break;
      for (ssize_t i = 0; i < got && window_.size() < kWindowLines; ++i) {
        const char c = block[static_cast<std::size_t>(i)];
        ++position;
        if (c != '\n') {
          if (lineNumber >= first) current += c;
          continue;
        }
        if (lineNumber >= first) window_.push_back(shownLine(current));
        current.clear();
        ++lineNumber;
        if (lineNumber % kCheckpointLines == 0 && lineNumber / kCheckpointLines == checkpoints_.size()) {
          checkpoints_.push_back(position);
        }
      }
    }
    // A last line without a newline is complete once the report's bytes are used up.
    if (position >= bytes_ && !current.empty() && window_.size() < kWindowLines)
      window_.push_back(shownLine(current));
    ::close(fd);
  }

  std::string path_;
  std::uint64_t offset_;
  std::uint64_t bytes_;
  std::size_t lines_;
  mutable std::vector<std::uint64_t> checkpoints_;  // report offsets of lines 0, 256, 512, ...
  mutable std::size_t windowFirst_ = 0;
  mutable std::vector<std::string> window_;
};

std::string lines(std::int64_t count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

// Whether the file named still is the one the report went to, and holds it.
bool stillHolds(const std::string& path, const ReportPlace& place, std::uint64_t bytes,
                const std::string& head) {
  struct stat status {};
  // Same device and inode mean the same file, not a new one under the old name. It may have grown,
  // as later reports are appended, but must reach the end of this one.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::uint64_t>(status.st_dev) != place.device ||
      static_cast<std::uint64_t>(status.st_ino) != place.inode ||
      static_cast<std::uint64_t>(status.st_size) < place.offset + bytes) {
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // The size does not tell whether the contents were rewritten, so the report's beginning is
  // compared too.
  std::string found(head.size(), '\0');
  const ssize_t got = ::pread(fd, found.data(), found.size(), static_cast<off_t>(place.offset));
  ::close(fd);
  return got == static_cast<ssize_t>(head.size()) && found == head;
}

}  // namespace

// A carriage return at the end is dropped; other bytes outside printable ASCII become one blank
// each, so the columns stay in place.
std::string shownLine(std::string_view printed) {
  std::string line(printed);
  if (line.ends_with('\r')) line.pop_back();
  std::replace_if(
      line.begin(), line.end(), [](unsigned char c) { return c < ' ' || c > '~'; }, ' ');
  return line;
}

ReportViewerText::ReportViewerText(std::vector<std::string> header,
                                   const std::vector<std::shared_ptr<const KeptReport>>& reports,
                                   int reportCount) {
  add(std::make_shared<PagerLines>(std::move(header)));
  for (auto report = reports.rbegin(); report != reports.rend(); ++report) {
    const ReportNotice& notice = (*report)->notice;
    const int lineCount = notice.lineCount();
    add(std::make_shared<PagerLines>(std::vector<std::string>{
        "=== Report " + std::to_string((*report)->number) + " of " + std::to_string(reportCount) + ", " +
        std::to_string(lineCount) + " lines to " + notice.destination + " ==="}));
    const bool textWhole = !(*report)->textDropped && notice.textIsWhole();
    if (textWhole) {
      add(std::make_shared<TextLines>(*report, static_cast<std::size_t>(lineCount)));
      continue;
    }
    if (notice.place && stillHolds(notice.destination, *notice.place, notice.byteCount(), (*report)->head)) {
      add(std::make_shared<FileLines>(notice.destination, notice.place->offset, notice.byteCount(),
                                      static_cast<std::size_t>(lineCount)));
      continue;
    }
    std::size_t shown = 0;
    if (!(*report)->textDropped && !notice.text.empty()) {
      // The last line of a beginning may be cut: only whole lines are shown.
      auto kept = std::make_shared<TextLines>(
          *report, static_cast<std::size_t>(std::max(0, countLines(notice.text) - 1)));
      shown = kept->lineCount();
      add(std::move(kept));
    }
    // With 34 lines announced and 10 counted in the kept beginning, 9 are shown and 25 named as
    // missing.
    const std::string missing = lines(lineCount - static_cast<std::int64_t>(shown));
    add(std::make_shared<PagerLines>(std::vector<std::string>{
        notice.place ? "(" + missing + " no longer in " + notice.destination + ": the file has changed)"
                     : "(" + missing + (shown > 0 ? " more" : "") + " printed, not kept by koba)"}));
  }
}

void ReportViewerText::add(std::shared_ptr<const PagerText> text) {
  const std::size_t count = text->lineCount();
  // An empty part, such as a header without lines, is left out, so the parts' first lines strictly
  // rise.
  if (count == 0) return;
  parts_.push_back({lineCount_, std::move(text)});
  lineCount_ += count;
}

std::size_t ReportViewerText::lineCount() const { return lineCount_; }

std::string ReportViewerText::line(std::size_t index) const {
  const auto part = std::upper_bound(parts_.begin(), parts_.end(), index,
                                     [](std::size_t at, const Part& p) { return at < p.first; }) -
                    1;
  return part->text->line(index - part->first);
}

}  // namespace koba::engine
