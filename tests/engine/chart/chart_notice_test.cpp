// The chart notice's byte form: what the program writes is what koba reads,
// every figure to the last bit, and a stream that is not charts stops.

#include <gtest/gtest.h>

#include <cmath>

#include "engine_contract/chart_notice.hpp"

namespace koba {
namespace {

// The figures are hard to carry as text: 1/3 has no finite decimal form, and 1e300 and -1e-300
// need their exponents. The empty line in about and the blanks and comma in the names must survive
// too.
ChartNotice sample() {
  return {
      .title = "PORTFOLIO STANDARD DEVIATION",
      .entries = {"Weight of A % = 60.0000", "Correlation = 0.5000"},
      .about = {"The deviation for every weight.", ""},
      .x = {.name = "Weight of stock A, %", .decimals = 2},
      .y = {.name = "Deviation", .decimals = 4},
      .series = {{.style = ChartSeries::Style::Line,
                  .name = "Standard deviation",
                  .points = {{0, 30}, {0.1, 1.0 / 3}, {100, 20}}},
                 {.style = ChartSeries::Style::Points, .name = "Observations", .points = {{-1e-300, 1e300}}}},
      .marks = {{.at = {85.71428571428571, std::sqrt(385.7142857)}, .name = "least, with blanks"}}};
}

TEST(ChartNotice, ReadsBackExactlyAsWrittenInAnyPieces) {
  const std::string bytes = encodeChartNotice(sample()) + encodeChartNotice(ChartNotice{.title = "SECOND"});
  // Whole, both charts arrive in one feed and the inner loop must take them out one after the
  // other. Single bytes and sevens cut through words and figures, so the reader has to keep an
  // unfinished chart between feeds.
  for (std::size_t piece : {bytes.size(), std::size_t{1}, std::size_t{7}}) {
    SCOPED_TRACE(piece);
    ChartNoticeReader reader;
    std::vector<ChartNotice> read;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
      reader.feed(std::string_view(bytes).substr(at, piece));
      while (auto chart = reader.next()) read.push_back(std::move(*chart));
    }
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], sample());
    EXPECT_EQ(read[1].title, "SECOND");
  }
}

// One point has an infinite y, another a NAN x, and the mark an infinite x. Each is dropped whole,
// so the first chart reads back equal to the plain sample; the second shows that the reader is
// still in step afterwards.
TEST(ChartNotice, FiguresThatAreNotFiniteAreLeftOutAndTheRestReads) {
  ChartNotice chart = sample();
  chart.series[0].points.push_back({1, INFINITY});
  chart.series[0].points.push_back({NAN, 1});
  chart.marks.push_back({.at = {-INFINITY, 0}, .name = "lost"});
  ChartNoticeReader reader;
  reader.feed(encodeChartNotice(chart) + encodeChartNotice(sample()));
  EXPECT_EQ(reader.next(), sample());
  EXPECT_EQ(reader.next(), sample());
}

// The line end comes back as a blank, so the text cannot be taken for a further line of the chart.
TEST(ChartNotice, ALineEndInATextStaysInItsLine) {
  ChartNotice chart = sample();
  chart.title = "TWO\nLINES";
  ChartNoticeReader reader;
  reader.feed(encodeChartNotice(chart));
  const auto read = reader.next();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->title, "TWO LINES");
}

// The broken inputs include a wrong first word, a point with one figure, a word in place of a
// number and a long run without a line end. The sound chart fed afterwards must give nothing
// either: the reader stays stopped and does not look for the next beginning.
TEST(ChartNotice, BytesThatAreNoChartEndTheReading) {
  for (const std::string& broken :
       {std::string("report 12\n"), std::string("chart 9\npoint 1\n\n"), std::string("chart 11\npoint 1 2\n"),
        std::string("chart 13\nx nine Axis\n"), std::string("chart 15\npoint nan 1\n\n\n"),
        std::string(40, 'x')}) {
    SCOPED_TRACE(broken);
    ChartNoticeReader reader;
    reader.feed(broken);
    EXPECT_FALSE(reader.next());
    reader.feed(encodeChartNotice(sample()));
    EXPECT_FALSE(reader.next()) << "nothing after a broken chart is read";
  }
}

}  // namespace
}  // namespace koba
