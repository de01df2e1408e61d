/*
 * Lays out a chart in character cells. drawChart puts the heading on top and copies the result of
 * drawPlot below it. drawPlot works in a fixed order, because each size depends on the one before:
 * value ranges, legend lines, plot height, y scale, y label width, plot width, x scale. It then
 * draws from back to front, with axes, lines, points, marks and mark labels each able to overwrite
 * what came earlier.
 */
#include "engine/chart/chart_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/chart/axis_scale.hpp"
#include "engine/chart/number_style.hpp"

namespace koba::chart {
namespace {

constexpr char32_t kMarkBraille = 0x25C6;  // a black diamond
constexpr char32_t kMarkAscii = '@';
constexpr char32_t kPointBraille = 0x2022;  // a bullet: one dot alone is hard to see
constexpr std::string_view kEntryGap = "   ";

// The empty flag lets the first value set both ends, so the initial zeros never widen the range:
// taking 5 and then 3 gives 3 to 5, not 0 to 5.
struct Range {
  double low = 0;
  double high = 0;
  bool empty = true;
  void take(double value) {
    low = empty ? value : std::min(low, value);
    high = empty ? value : std::max(high, value);
    empty = false;
  }
};

// A point of a series of points: a whole cell, so that it shows over the lines.
char32_t pointGlyph(int series, Glyphs glyphs) {
  if (glyphs == Glyphs::Braille) return kPointBraille;
  // In ASCII the glyph comes from a one-cell canvas, so a point shows the character DotCanvas
  // itself gives that series.
  DotCanvas cell(1, 1, Glyphs::Ascii);
  cell.dot(0, 0, series);
  return cell.glyphAt(0, 0);
}

// Positions are in cells of the whole picture. The plot's first column is left + 1, and the x axis
// lies on row plotTop + plotRows, just below the plot.
struct Frame {
  AxisScale x;
  AxisScale y;
  int left = 0;  // the y axis's column
  int plotTop = 0;
  int plotRows = 0;
  int plotColumns = 0;
};

// The labels keep the order of y.ticks; drawPlot pairs the two by index.
std::vector<std::string> yTickLabels(const AxisScale& y) {
  std::vector<std::string> labels;
  for (double tick : y.ticks) labels.push_back(groupedNumber(tick, y.decimals));
  return labels;
}

// The legend's items, each as glyphs then its name, and how wide it is in cells.
struct LegendItem {
  std::vector<char32_t> sample;
  std::string name;
  // Counts the blank between sample and name, so one glyph with "marked value" takes 1 + 1 + 12 =
  // 14 cells. The legend loop in drawPlot must advance by the same amounts.
  int width() const { return static_cast<int>(sample.size() + 1 + name.size()); }
};

std::vector<LegendItem> legendItems(const ChartNotice& chart, Glyphs glyphs) {
  std::vector<LegendItem> items;
  // The position in chart.series is the series number given to the canvas; drawPlot uses the same
  // number for the curves, which keeps legend and curves alike.
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const bool points = chart.series[i].style == ChartSeries::Style::Points;
    if (points) {
      items.push_back({{pointGlyph(static_cast<int>(i), glyphs)}, chart.series[i].name});
    } else {
      items.push_back({DotCanvas::sample(static_cast<int>(i), glyphs), chart.series[i].name});
    }
  }
  if (!chart.marks.empty()) {
    items.push_back({{glyphs == Glyphs::Braille ? kMarkBraille : kMarkAscii}, "marked value"});
  }
  return items;
}

// The legend laid out in lines of at most `columns` cells.
std::vector<std::vector<const LegendItem*>> legendLines(const std::vector<LegendItem>& items, int columns) {
  // Starts with one empty line so that back() is valid; even a legend without items therefore
  // takes one row. The result points into items, which must outlive it unchanged.
  std::vector<std::vector<const LegendItem*>> lines(1);
  int used = 0;
  for (const LegendItem& item : items) {
    const int gap = lines.back().empty() ? 0 : static_cast<int>(kEntryGap.size());
    // With 40 of 60 cells used, an item of 20 needs 40 + 3 + 20 = 63 and starts a new line. An
    // item wider than the limit still gets a line to itself.
    if (!lines.back().empty() && used + gap + item.width() > columns) {
      lines.emplace_back();
      used = 0;
    }
    used += (lines.back().empty() ? 0 : gap) + item.width();
    lines.back().push_back(&item);
  }
  return lines;
}

void putMarkLabel(ChartPicture& picture, std::vector<bool>& taken, const Frame& frame, int row, int column,
                  const std::string& label) {
  // The two extra cells are the blanks written on either side of the label.
  const int width = static_cast<int>(label.size()) + 2;
  const int right = frame.left + 1 + frame.plotColumns;
  // Prefers the right of the mark. With left 8 and 60 plot columns, right is 69: a 20-cell label
  // fits beside a mark at column 40 (41 + 20 = 61), but at column 60 it moves left to columns 40
  // to 59.
  const int start = column + 1 + width <= right ? column + 1 : std::max(frame.left + 1, column - width);
  const int end = std::min(start + width, picture.columns());  // a label wider than the plot is cut
  // Only marks and earlier labels count as taken, so a label may cover a curve but not another
  // mark.
  const auto free = [&](int r) {
    if (r < frame.plotTop || r >= frame.plotTop + frame.plotRows) return false;
    for (int c = start; c < end; ++c) {
      if (taken[static_cast<std::size_t>(r * picture.columns() + c)]) return false;
    }
    return true;
  };
  // Tries the mark's own row, then rows ever farther above and below. If all seven are blocked,
  // the label is left out and only the symbol shows.
  for (int shift : {0, -1, 1, -2, 2, -3, 3}) {
    if (!free(row + shift)) continue;
    picture.put(row + shift, start, " " + label + " ");
    for (int c = start; c < end; ++c)
      taken[static_cast<std::size_t>((row + shift) * picture.columns() + c)] = true;
    return;
  }
}

}  // namespace

std::vector<std::string> headingLines(const ChartNotice& chart, int columns) {
  std::vector<std::string> lines{chart.title.substr(0, static_cast<std::size_t>(columns))};
  std::string line;
  for (const std::string& entry : chart.entries) {
    // An entry that does not fit starts a new line; one longer than a whole line is cut when that
    // line is stored.
    if (!line.empty() && line.size() + kEntryGap.size() + entry.size() > static_cast<std::size_t>(columns)) {
      lines.push_back(line.substr(0, static_cast<std::size_t>(columns)));
      line.clear();
    }
    line += (line.empty() ? "" : std::string(kEntryGap)) + entry;
  }
  if (!line.empty()) lines.push_back(line.substr(0, static_cast<std::size_t>(columns)));
  return lines;
}

std::string markLabel(const ChartNotice& chart, const ChartMark& mark) {
  return mark.name + " " + groupedNumber(mark.at.y, chart.y.decimals) + " at " +
         groupedNumber(mark.at.x, chart.x.decimals);
}

ChartPicture drawChart(const ChartNotice& chart, int rows, int columns, Glyphs glyphs) {
  ChartPicture picture(rows, columns);
  std::vector<std::string> heading = headingLines(chart, columns);
  // The plot keeps most of a small screen: the entries left over are cut.
  heading.resize(std::min<std::size_t>(heading.size(), std::max(4, rows / 6)));
  // The limit is the larger of 4 and a sixth of the rows: 4 lines at 24 rows, 8 at 48.
  const int headingRows = static_cast<int>(heading.size());
  for (int row = 0; row < headingRows; ++row) picture.put(row, 0, heading[static_cast<std::size_t>(row)]);
  const ChartPicture plot = drawPlot(chart, rows - headingRows, columns, glyphs);
  for (int row = 0; row < plot.rows(); ++row) {
    for (int column = 0; column < columns; ++column)
      picture.putGlyph(headingRows + row, column, plot.at(row, column));
  }
  return picture;
}

ChartPicture drawPlot(const ChartNotice& chart, int rows, int columns, Glyphs glyphs) {
  ChartPicture picture(rows, columns);
  Range xRange;
  Range yRange;
  for (const auto& series : chart.series) {
    for (const auto& point : series.points) {
      xRange.take(point.x);
      yRange.take(point.y);
    }
  }
  // Marks widen the ranges too, so a mark beyond the curves still falls inside the scales.
  for (const auto& mark : chart.marks) {
    xRange.take(mark.at.x);
    yRange.take(mark.at.y);
  }
  // Without a single value there is nothing to scale, so the picture stays blank.
  if (xRange.empty) return picture;

  // Built before the frame because its line count reduces the plot height. This vector must stay
  // alive while legendRows is used.
  const std::vector<LegendItem> legend = legendItems(chart, glyphs);
  const auto legendRows = legendLines(legend, columns);
  Frame frame;
  frame.plotTop = 1;  // under the y axis's name
  // The 3 stands for the axis rule, the tick labels and the axis name. With 20 rows and one legend
  // line, 20 - 1 - 3 - 1 = 15 rows remain, and 15 / 3 allows five y steps.
  frame.plotRows = rows - frame.plotTop - 3 - static_cast<int>(legendRows.size());
  frame.y = axisScale(yRange.low, yRange.high, std::clamp(frame.plotRows / 3, 2, 8), chart.y.decimals);
  std::size_t widest = 0;
  for (const auto& label : yTickLabels(frame.y)) widest = std::max(widest, label.size());
  // Leaves one blank between the widest label and the axis: seven characters fill columns 0 to 6
  // and the axis stands in column 8.
  frame.left = static_cast<int>(widest) + 1;
  frame.plotColumns = columns - frame.left - 1 - 4;  // room for the last x tick's label
  // Too small to plot in (never at 80x24 and up): the heading alone.
  if (frame.plotRows < 2 || frame.plotColumns < 10) return picture;
  frame.x = axisScale(xRange.low, xRange.high, std::clamp(frame.plotColumns / 10, 2, 12), chart.x.decimals);

  // The y axis: its name above, a tick and its label at every step.
  picture.put(0, 0, chart.y.name);
  for (int row = 0; row < frame.plotRows; ++row) picture.put(frame.plotTop + row, frame.left, "|");
  const auto yLabels = yTickLabels(frame.y);
  for (std::size_t i = 0; i < frame.y.ticks.size(); ++i) {
    // Rows count downwards, so the fraction is reversed: the top of the scale lands on plotTop and
    // the bottom on the last plot row.
    const int row =
        frame.plotTop +
        static_cast<int>(std::lround((1 - frame.y.fraction(frame.y.ticks[i])) * (frame.plotRows - 1)));
    picture.put(row, frame.left - static_cast<int>(yLabels[i].size()) - 1, yLabels[i]);
    picture.put(row, frame.left, "+");
  }

  // The x axis: a rule under the plot, a tick and its label at every step
  // where the label has room, the axis's name under them.
  const int axisRow = frame.plotTop + frame.plotRows;
  picture.put(axisRow, frame.left, "+" + std::string(static_cast<std::size_t>(frame.plotColumns), '-'));
  // The first column where the next label may start. A five-character label centred on column 20
  // starts at 18, so the next must start at 24 or later.
  int freeFrom = 0;
  for (double tick : frame.x.ticks) {
    const int column =
        frame.left + 1 + static_cast<int>(std::lround(frame.x.fraction(tick) * (frame.plotColumns - 1)));
    const std::string label = groupedNumber(tick, frame.x.decimals);
    const int start = std::max(0, column - static_cast<int>(label.size()) / 2);
    picture.put(axisRow, column, "+");
    // A label without room is skipped, but its tick has already been drawn.
    if (start < freeFrom || start + static_cast<int>(label.size()) > columns) continue;
    picture.put(axisRow + 1, start, label);
    freeFrom = start + static_cast<int>(label.size()) + 1;
  }
  const int nameColumn =
      frame.left + 1 + std::max(0, (frame.plotColumns - static_cast<int>(chart.x.name.size())) / 2);
  picture.put(axisRow + 2, nameColumn, chart.x.name);

  // The curves, each point at its dot, the lines' points joined.
  DotCanvas canvas(frame.plotRows, frame.plotColumns, glyphs);
  // Scales to dots, not cells, using the last dot index so that fraction 1 stays on the canvas.
  const auto dotColumn = [&](double x) {
    return static_cast<int>(std::lround(frame.x.fraction(x) * (canvas.dotColumns() - 1)));
  };
  const auto dotRow = [&](double y) {
    return static_cast<int>(std::lround((1 - frame.y.fraction(y)) * (canvas.dotRows() - 1)));
  };
  for (std::size_t s = 0; s < chart.series.size(); ++s) {
    const auto& series = chart.series[s];
    const int index = static_cast<int>(s);
    for (std::size_t i = 0; i < series.points.size(); ++i) {
      const int column = dotColumn(series.points[i].x);
      const int row = dotRow(series.points[i].y);
      // Points series are held back for a later pass, where lines can no longer cover them.
      if (series.style == ChartSeries::Style::Points) continue;
      // A first point has no predecessor to join; its dot also makes a one-point series visible.
      if (i == 0) {
        canvas.dot(column, row, index);
      } else {
        canvas.line(dotColumn(series.points[i - 1].x), dotRow(series.points[i - 1].y), column, row, index);
      }
    }
  }
  for (int row = 0; row < frame.plotRows; ++row) {
    for (int column = 0; column < frame.plotColumns; ++column) {
      const char32_t glyph = canvas.glyphAt(row, column);
      if (glyph != U' ') picture.putGlyph(frame.plotTop + row, frame.left + 1 + column, glyph);
    }
  }
  // Dots per cell. Points and marks go through the same dot coordinates and are then divided down,
  // so they land in the cell where a line through the same figures passes.
  const int cellWidth = canvas.dotColumns() / frame.plotColumns;
  const int cellHeight = canvas.dotRows() / frame.plotRows;
  for (std::size_t s = 0; s < chart.series.size(); ++s) {
    if (chart.series[s].style != ChartSeries::Style::Points) continue;
    for (const auto& point : chart.series[s].points) {
      picture.putGlyph(frame.plotTop + dotRow(point.y) / cellHeight,
                       frame.left + 1 + dotColumn(point.x) / cellWidth,
                       pointGlyph(static_cast<int>(s), glyphs));
    }
  }

  // The marks over the curves, each with its figures beside it.
  std::vector<bool> taken(static_cast<std::size_t>(rows * columns), false);
  // Every mark is drawn and entered in taken before the first label is placed; otherwise an early
  // label could cover a later mark.
  std::vector<std::pair<int, int>> markCells;
  for (const auto& mark : chart.marks) {
    const int row = frame.plotTop + dotRow(mark.at.y) / cellHeight;
    const int column = frame.left + 1 + dotColumn(mark.at.x) / cellWidth;
    picture.putGlyph(row, column, glyphs == Glyphs::Braille ? kMarkBraille : kMarkAscii);
    taken[static_cast<std::size_t>(row * columns + column)] = true;
    markCells.emplace_back(row, column);
  }
  for (std::size_t i = 0; i < chart.marks.size(); ++i) {
    putMarkLabel(picture, taken, frame, markCells[i].first, markCells[i].second,
                 markLabel(chart, chart.marks[i]));
  }

  // The legend under the x axis's name.
  for (std::size_t line = 0; line < legendRows.size(); ++line) {
    int column = 0;
    // The last legend line falls on the last row of the picture, because plotRows was reduced by
    // exactly the legend's line count.
    const int row = axisRow + 3 + static_cast<int>(line);
    for (const LegendItem* item : legendRows[line]) {
      for (char32_t glyph : item->sample) picture.putGlyph(row, column++, glyph);
      picture.put(row, column + 1, item->name);
      column += 1 + static_cast<int>(item->name.size()) + static_cast<int>(kEntryGap.size());
    }
  }
  return picture;
}

}  // namespace koba::chart
