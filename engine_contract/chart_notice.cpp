/*
 * Writes a chart as counted text and reads it back from a stream that may arrive in pieces of any
 * size. encodeChartNotice gathers the body first, since the head must give its length. On the
 * other side feed only collects bytes, and next takes one whole chart off the front, giving each
 * body line to readLine. Both share buffer_ and broken_; once broken_ is set nothing resets it, so
 * a reader that met bad bytes yields no more charts.
 */
#include "engine_contract/chart_notice.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace koba {
namespace {

// A chart bigger than this is not a chart of the suite: the stream is broken.
constexpr std::size_t kLongestChart = 4 * 1024 * 1024;

// A line end inside a text would cut its body line in two, so "A\nB" goes out as "A B".
std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

// Without a precision to_chars picks the shortest text that reads back as the same double. That
// takes 24 characters at most, so the buffer is large enough.
std::string numberText(double value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

void addLine(std::string& body, std::string_view word, std::string_view text) {
  body += word;
  body += ' ';
  body += oneLine(text);
  body += '\n';
}

bool finite(const ChartPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Reads a number and the blank after it (or the end); false when there is none.
bool readNumber(std::string_view& text, double& value) {
  // from_chars also accepts "inf" and "nan", hence the finite test. Each call eats its number from
  // text: "0 10000 PV" becomes "10000 PV", then "PV".
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return false;
  text.remove_prefix(static_cast<std::size_t>(result.ptr - text.data()));
  if (text.empty()) return true;
  if (text.front() != ' ') return false;
  text.remove_prefix(1);
  return true;
}

bool readAxis(std::string_view text, ChartAxis& axis) {
  const auto blank = text.find(' ');
  const std::string_view digits = text.substr(0, blank);
  int decimals = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
  // The whole word must be digits: "2x" stops from_chars early and is refused.
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || decimals < 0 ||
      decimals > 9) {
    return false;
  }
  axis.decimals = decimals;
  axis.name = blank == std::string_view::npos ? "" : std::string(text.substr(blank + 1));
  return true;
}

// Texts are drawn as they are, a character a cell: anything but printable
// ASCII reads as "?".
std::string printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (c < ' ' || c > '~') c = '?';
  }
  return shown;
}

bool readLine(std::string_view line, ChartNotice& chart) {
  const auto blank = line.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string_view word = line.substr(0, blank);
  const std::string shown = printable(line.substr(blank + 1));
  // text only looks into shown, so whatever goes into the chart has to be copied from it.
  std::string_view text = shown;
  if (word == "title") {
    chart.title = text;
  } else if (word == "entry") {
    chart.entries.emplace_back(text);
  } else if (word == "about") {
    chart.about.emplace_back(text);
  } else if (word == "x") {
    return readAxis(text, chart.x);
  } else if (word == "y") {
    return readAxis(text, chart.y);
  } else if (word == "series") {
    const auto nameAt = text.find(' ');
    const std::string_view style = text.substr(0, nameAt);
    if (style != "line" && style != "points") return false;
    chart.series.push_back(
        {.style = style == "line" ? ChartSeries::Style::Line : ChartSeries::Style::Points,
         .name = nameAt == std::string_view::npos ? "" : std::string(text.substr(nameAt + 1)),
         .points = {}});
  } else if (word == "point") {
    ChartPoint point;
    // The order matters: back() below needs a series, and y can be read only after x has been
    // taken off the front. Text left after y refuses the line.
    if (chart.series.empty() || !readNumber(text, point.x) || !readNumber(text, point.y) || !text.empty()) {
      return false;
    }
    chart.series.back().points.push_back(point);
  } else if (word == "mark") {
    ChartMark mark;
    if (!readNumber(text, mark.at.x) || !readNumber(text, mark.at.y)) return false;
    mark.name = text;
    chart.marks.push_back(std::move(mark));
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string encodeChartNotice(const ChartNotice& notice) {
  std::string body;
  addLine(body, "title", notice.title);
  for (const auto& entry : notice.entries) addLine(body, "entry", entry);
  for (const auto& line : notice.about) addLine(body, "about", line);
  addLine(body, "x", std::to_string(notice.x.decimals) + " " + notice.x.name);
  addLine(body, "y", std::to_string(notice.y.decimals) + " " + notice.y.name);
  for (const auto& series : notice.series) {
    addLine(body, "series",
            std::string(series.style == ChartSeries::Style::Line ? "line " : "points ") + series.name);
    for (const auto& point : series.points) {
      if (finite(point)) addLine(body, "point", numberText(point.x) + " " + numberText(point.y));
    }
  }
  for (const auto& mark : notice.marks) {
    if (!finite(mark.at)) continue;
    addLine(body, "mark", numberText(mark.at.x) + " " + numberText(mark.at.y) + " " + mark.name);
  }
  // The length counts the body alone, without the head line: a body of 20 bytes goes out behind
  // "chart 20\n".
  return "chart " + std::to_string(body.size()) + "\n" + body;
}

void ChartNoticeReader::feed(std::string_view bytes) {
  if (!broken_) buffer_ += bytes;
}

// Hands out one chart a call, so a caller repeats it until it gets nothing; one feed may have
// completed several.
std::optional<ChartNotice> ChartNoticeReader::next() {
  if (broken_) return std::nullopt;
  const auto headEnd = buffer_.find('\n');
  if (headEnd == std::string::npos) {
    // The head of the longest chart, "chart 4194304", has 13 characters, so more than 32 bytes
    // without a line end cannot be the start of one.
    if (buffer_.size() > 32) broken_ = true;
    return std::nullopt;
  }
  const std::string_view head = std::string_view(buffer_).substr(0, headEnd);
  std::size_t length = 0;
  const char* digitsEnd = head.data() + head.size();
  // With no digits from_chars stops where it began, which for a bare "chart " is also the end; the
  // size test is what refuses that head.
  const bool lengthRead = head.starts_with("chart ") &&
                          std::from_chars(head.data() + 6, digitsEnd, length).ptr == digitsEnd &&
                          head.size() > 6 && length <= kLongestChart;
  if (!lengthRead) {
    broken_ = true;
    buffer_.clear();
    return std::nullopt;
  }
  // The head stays in the buffer and is read again next time. "chart 20\n" is 9 bytes long, so
  // nothing comes out before 29 have arrived.
  if (buffer_.size() - headEnd - 1 < length) return std::nullopt;
  std::string_view body = std::string_view(buffer_).substr(headEnd + 1, length);
  ChartNotice chart;
  while (!body.empty()) {
    const auto end = body.find('\n');
    // A body whose last line lacks its line end is refused, as the length then does not match the
    // lines.
    if (end == std::string_view::npos || !readLine(body.substr(0, end), chart)) {
      broken_ = true;
      buffer_.clear();
      return std::nullopt;
    }
    body.remove_prefix(end + 1);
  }
  // Erased only now, because head and body look into buffer_. Bytes behind this chart stay as the
  // beginning of the next.
  buffer_.erase(0, headEnd + 1 + length);
  return chart;
}

}  // namespace koba
