#pragma once
// The chart a program offers the screen engine for the result it has just
// shown, on a descriptor of its own beside the command channel, so the
// command lines stay exactly what the protocol says. koba opens the
// descriptor for the program it starts and names it in KOBA_CHART_FD; a
// hand-over keeps it. A program run without it (under a scripted engine)
// computes no chart and sends nothing.
//
// A chart belongs to the field entry that follows it: koba takes it in at the next
// INPUT, and keeps it with the screen until a USE shows another
// screen or an ERROR comes. While it holds one, F6 shows it.
//
// Every figure is the calculator's own: the points come from the same
// calculation as the result, and each mark is a result exactly as the form
// shows it. koba only draws.
//
// Byte form: a head line "chart <bytes>", then that many bytes of lines, each
// a word, a blank and its text:
//   title PAYMENT FROM A PRESENT VALUE        what the chart is of (also the printed title)
//   entry PV = 10,000.00                      one per entry it was drawn for
//   about The balance still owed ...          one per line of the F1 text
//   x 0 Payment number                        decimals of the x figures, then the axis name
//   y 2 Amount                                the same for y
//   series line Balance                       "line" or "points", then the legend's name
//   point 0 10000                             x and y of a point of the last series
//   mark 0 10000 PV                           x and y of a marked result, then its name
// Texts read back in printable ASCII (any other byte as "?"). Numbers are
// the shortest text that reads back as the same double; a point
// or mark without finite figures has no place on a chart and is left out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace koba {

inline constexpr std::string_view kChartNoticeVariable = "KOBA_CHART_FD";
// The descriptor koba opens for them in the program it starts, as that variable names it.
inline constexpr int kChartNoticeDescriptor = 4;

struct ChartPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartSeries {
  enum class Style { Line, Points };
  Style style = Style::Line;
  std::string name{};
  std::vector<ChartPoint> points{};
  friend bool operator==(const ChartSeries&, const ChartSeries&) = default;
};

struct ChartMark {
  ChartPoint at{};
  std::string name{};
  friend bool operator==(const ChartMark&, const ChartMark&) = default;
};

struct ChartAxis {
  std::string name{};
  int decimals = 2;  // as the form shows the figures on this axis
  friend bool operator==(const ChartAxis&, const ChartAxis&) = default;
};

struct ChartNotice {
  std::string title{};
  std::vector<std::string> entries{};
  std::vector<std::string> about{};
  ChartAxis x{};
  ChartAxis y{};
  std::vector<ChartSeries> series{};
  std::vector<ChartMark> marks{};
  friend bool operator==(const ChartNotice&, const ChartNotice&) = default;
};

std::string encodeChartNotice(const ChartNotice& notice);

// Takes in the bytes of the descriptor as they come and hands out the charts
// they complete. Bytes that are not a chart end the reading for good.
class ChartNoticeReader {
 public:
  void feed(std::string_view bytes);
  std::optional<ChartNotice> next();

 private:
  std::string buffer_;
  bool broken_ = false;
};

}  // namespace koba
