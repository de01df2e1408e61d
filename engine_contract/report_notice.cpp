/*
 * Turns report notices into bytes and back. The encoder writes a head line of words parted by
 * blanks, two lines of free text and then the report's text, whose length stands in the head
 * because the text holds line ends of its own. The reader gathers bytes through feed(), and next()
 * takes at most one notice off the front of the buffer, so a caller repeats it until it gives
 * none. An unreadable head sets broken_, after which neither call does anything.
 */
#include "engine_contract/report_notice.hpp"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

namespace koba {
namespace {

constexpr std::array<std::pair<ReportNotice::Outcome, std::string_view>, 3> kOutcomeWords{{
    {ReportNotice::Outcome::Printed, "printed"},
    {ReportNotice::Outcome::Running, "running"},
    {ReportNotice::Outcome::Failed, "failed"},
}};

// Text bigger than this is not a notice of the suite: the stream is broken.
constexpr std::size_t kLongestText = 16 * 1024 * 1024;
constexpr std::string_view kAbsent = "-";

// A line end inside the destination or detail would shift where the reader takes the text to
// begin, so each becomes a blank.
std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

// An empty head still gives one empty word, so next() can look at head[0] unchecked.
std::vector<std::string_view> words(std::string_view head) {
  std::vector<std::string_view> all;
  for (std::size_t at = 0; at <= head.size();) {
    const auto end = std::min(head.find(' ', at), head.size());
    all.push_back(head.substr(at, end - at));
    at = end + 1;
  }
  return all;
}

template <typename Number>
std::optional<Number> number(std::string_view word) {
  Number value{};
  const char* end = word.data() + word.size();
  // The whole word must be used up: "12x" stops short of the end and is refused.
  if (word.empty() || word.front() == '-' || std::from_chars(word.data(), end, value).ptr != end)
    return std::nullopt;
  return value;
}

}  // namespace

int countLines(std::string_view text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  // "a\nb" and "a\nb\n" both count 2, an empty text 0.
  if (!text.empty() && text.back() != '\n') ++lines;
  return lines;
}

int ReportNotice::lineCount() const { return lines >= 0 ? static_cast<int>(lines) : countLines(text); }

std::uint64_t ReportNotice::byteCount() const {
  return reportBytes >= 0 ? static_cast<std::uint64_t>(reportBytes) : text.size();
}

std::string encodeReportNotice(const ReportNotice& notice) {
  std::string head;
  for (const auto& [outcome, name] : kOutcomeWords) {
    if (outcome == notice.outcome) head = name;
  }
  // The counts go out worked out, so a -1 in the notice's fields is never sent.
  head += " " + std::to_string(notice.text.size()) + " " + std::to_string(notice.lineCount()) + " " +
          std::to_string(notice.byteCount());
  if (notice.place) {
    head += " " + std::to_string(notice.place->offset) + " " + std::to_string(notice.place->device) + " " +
            std::to_string(notice.place->inode);
  } else {
    for (int i = 0; i < 3; ++i) head += " " + std::string(kAbsent);
  }
  return head + "\n" + oneLine(notice.destination) + "\n" + oneLine(notice.detail) + "\n" + notice.text;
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
    // Nothing has been taken from the buffer yet, so the next call starts over with more bytes.
    if (end == std::string::npos) return std::nullopt;
    from = end + 1;
  }
  const auto head = words(std::string_view(buffer_).substr(0, lineEnds[0]));
  ReportNotice notice;
  bool known = false;
  for (const auto& [outcome, name] : kOutcomeWords) {
    if (head[0] == name) {
      notice.outcome = outcome;
      known = true;
    }
  }
  const auto length = head.size() > 1 ? number<std::size_t>(head[1]) : std::nullopt;
  bool readable = known && length && *length <= kLongestText && (head.size() == 2 || head.size() == 7);
  if (readable && head.size() == 7) {
    const auto lines = number<std::int64_t>(head[2]);
    const auto bytes = number<std::int64_t>(head[3]);
    // The text is the report or its beginning, so the report cannot be the shorter.
    readable = lines && bytes && *bytes >= static_cast<std::int64_t>(*length);
    if (readable) {
      notice.lines = *lines;
      notice.reportBytes = *bytes;
    }
    // One figure among the three asks for all: "0 - -" is unreadable.
    const bool placed = head[4] != kAbsent || head[5] != kAbsent || head[6] != kAbsent;
    if (readable && placed) {
      const auto offset = number<std::uint64_t>(head[4]);
      const auto device = number<std::uint64_t>(head[5]);
      const auto inode = number<std::uint64_t>(head[6]);
      readable = offset && device && inode;
      if (readable) notice.place = ReportPlace{*offset, *device, *inode};
    }
  }
  if (!readable) {
    broken_ = true;
    buffer_.clear();
    return std::nullopt;
  }
  if (buffer_.size() - from < *length) return std::nullopt;
  notice.destination = buffer_.substr(lineEnds[0] + 1, lineEnds[1] - lineEnds[0] - 1);
  notice.detail = buffer_.substr(lineEnds[1] + 1, lineEnds[2] - lineEnds[1] - 1);
  notice.text = buffer_.substr(from, *length);
  // Bytes past this text belong to the next notice and stay.
  buffer_.erase(0, from + *length);
  return notice;
}

}  // namespace koba
