// The pieces of a chart's text: figures in the suite's style and the axes' steps.

#include <gtest/gtest.h>

#include <limits>

#include "engine/chart/axis_scale.hpp"
#include "engine/chart/chart_drawing.hpp"
#include "engine/chart/number_style.hpp"

namespace koba::chart {
namespace {

TEST(ChartNumberStyle, GroupsThousandsAndNeverShowsMinusZero) {
  EXPECT_EQ(groupedNumber(0, 0), "0");
  EXPECT_EQ(groupedNumber(12500, 0), "12,500");
  EXPECT_EQ(groupedNumber(-1234567.891, 2), "-1,234,567.89");
  EXPECT_EQ(groupedNumber(999.9999, 2), "1,000.00");
  EXPECT_EQ(groupedNumber(-0.001, 2), "0.00");
  EXPECT_EQ(groupedNumber(20.78460969, 4), "20.7846");
  EXPECT_EQ(groupedNumber(0.5, 1), "0.5");
}

// The rule the reports and the form fields round with: 15 significant
// digits, then half up, so a mark reads as the heading and the paper.
TEST(ChartNumberStyle, RoundsAsTheReportsDo) {
  EXPECT_EQ(groupedNumber(1.125, 2), "1.13");    // a tie held exactly: printf gives 1.12
  EXPECT_EQ(groupedNumber(-2.675, 2), "-2.68");  // held as 2.67499999999999982
  EXPECT_EQ(groupedNumber(0.2844999999999999, 3), "0.285");
  EXPECT_EQ(groupedNumber(1.0005, 3), "1.001");
  EXPECT_EQ(groupedNumber(0.0004, 3), "0.000");
  EXPECT_EQ(groupedNumber(-0.0005, 3), "-0.001");
  EXPECT_EQ(groupedNumber(99999.995, 2), "100,000.00");
  EXPECT_EQ(groupedNumber(1e20, 2), "100,000,000,000,000,000,000.00");
  EXPECT_EQ(groupedNumber(123.456, 0), "123");
}

// Figures near the largest double span more than a double holds: the axis
// steps are then no numbers, and their labels read as printf writes them
// rather than ending the run.
TEST(ChartNumberStyle, AFigureThatIsNoNumberReadsAsPrintfWritesIt) {
  EXPECT_EQ(groupedNumber(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
  EXPECT_EQ(groupedNumber(std::numeric_limits<double>::infinity(), 0), "inf");
  EXPECT_EQ(groupedNumber(-std::numeric_limits<double>::infinity(), 2), "-inf");
  const ChartNotice chart{.title = "HUGE",
                          .x = {.name = "x", .decimals = 0},
                          .y = {.name = "y", .decimals = 2},
                          .series = {{.name = "y", .points = {{0, 0}, {1, 1.7e308}}}}};
  for (Glyphs glyphs : {Glyphs::Braille, Glyphs::Ascii}) {
    EXPECT_EQ(drawChart(chart, 23, 80, glyphs).rows(), 23);
  }
}

TEST(ChartAxisScale, StepsOfOneTwoTwoAndAHalfOrFiveThatOvershootLeast) {
  struct Case {
    double low, high;
    int steps, decimals;
    double scaleLow, scaleHigh, step;
    int labelDecimals;
  } cases[] = {
      {0, 10661.85, 5, 2, 0, 12500, 2500, 0},  // the loan of 10,000 over a year
      {0, 12, 6, 0, 0, 12, 2, 0},              // payment numbers: no 2.5
      {0, 12, 4, 0, 0, 15, 5, 0},
      {19.64, 30, 5, 4, 17.5, 30, 2.5, 1},
      {0, 100, 7, 2, 0, 100, 20, 0},
      {-0.37, 0.12, 5, 4, -0.4, 0.2, 0.2, 1},
      {5, 5, 4, 2, 2.5, 7.5, 2.5, 1},   // one value: a range around it
      {50, 150, 7, 4, 50, 150, 25, 0},  // 25 fits the figures where 20 would overshoot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " in " << c.steps);
    const AxisScale scale = axisScale(c.low, c.high, c.steps, c.decimals);
    EXPECT_DOUBLE_EQ(scale.low, c.scaleLow);
    EXPECT_DOUBLE_EQ(scale.high, c.scaleHigh);
    EXPECT_DOUBLE_EQ(scale.step, c.step);
    EXPECT_EQ(scale.decimals, c.labelDecimals);
    EXPECT_DOUBLE_EQ(scale.ticks.back(), c.scaleHigh);
  }
}

}  // namespace
}  // namespace koba::chart
