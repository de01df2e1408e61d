#include "engine_contract/report_notice.hpp"

#include <array>
#include <charconv>
#include <utility>

namespace koba {
namespace {

constexpr std::array<std::pair<ReportNotice::Outcome, std::string_view>, 3> kOutcomeWords{{
    {ReportNotice::Outcome::Printed, "printed"},
    {ReportNotice::Outcome::Running, "running"},
    {ReportNotice::Outcome::Failed, "failed"},
}};

// A report bigger than this is not a report of the suite: the stream is broken.
constexpr std::size_t kLongestText = 16 * 1024 * 1024;

std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

}  // namespace

int ReportNotice::lineCount() const {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  if (!text.empty() && text.back() != '\n') ++lines;
  return lines;
}

std::string encodeReportNotice(const ReportNotice& notice) {
  std::string word;
  for (const auto& [outcome, name] : kOutcomeWords) {
    if (outcome == notice.outcome) word = name;
  }
  return word + " " + std::to_string(notice.text.size()) + "\n" + oneLine(notice.destination) + "\n" +
         oneLine(notice.detail) + "\n" + notice.text;
}

void ReportNoticeReader::feed(std::string_view bytes) {
  if (!broken_) buffer_ += bytes;
}

std::optional<ReportNotice> ReportNoticeReader::next() {
  if (broken_) return std::nullopt;
  std::size_t lineEnds[3];
  std::size_t from = 0;
  for (std::size_t& end : lineEnds) {
    end = buffer_.find('\n', from);
    if (end == std::string::npos) return std::nullopt;
    from = end + 1;
  }
  const std::string_view head = std::string_view(buffer_).substr(0, lineEnds[0]);
  const auto blank = head.find(' ');
  std::size_t length = 0;
  const char* digitsEnd = head.data() + head.size();
  const bool lengthRead = blank != std::string_view::npos && blank + 1 < head.size() &&
                          std::from_chars(head.data() + blank + 1, digitsEnd, length).ptr == digitsEnd &&
                          length <= kLongestText;
  ReportNotice notice;
  bool known = false;
  for (const auto& [outcome, name] : kOutcomeWords) {
    if (head.substr(0, blank) == name) {
      notice.outcome = outcome;
      known = true;
    }
  }
  if (!lengthRead || !known) {
    broken_ = true;
    buffer_.clear();
    return std::nullopt;
  }
  if (buffer_.size() - from < length) return std::nullopt;
  notice.destination = buffer_.substr(lineEnds[0] + 1, lineEnds[1] - lineEnds[0] - 1);
  notice.detail = buffer_.substr(lineEnds[1] + 1, lineEnds[2] - lineEnds[1] - 1);
  notice.text = buffer_.substr(from, length);
  buffer_.erase(0, from + length);
  return notice;
}

}  // namespace koba
