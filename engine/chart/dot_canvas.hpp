#pragma once
// The plotting area of a chart: cells of 2 x 4 Braille dots where the
// terminal's locale is UTF-8, one character per cell otherwise. Each series
// has its own look, so the chart reads without colour: in Braille a solid,
// a dotted and a dashed line, in plain characters its own symbol.

#include <cstdint>
#include <vector>

namespace koba::chart {

enum class Glyphs { Braille, Ascii };

class DotCanvas {
 public:
  DotCanvas(int rows, int columns, Glyphs glyphs);

  int dotColumns() const { return columns_ * dotWidth(); }
  int dotRows() const { return rows_ * dotHeight(); }

  // A dot of a series (0 is the first); dot (0, 0) is the top left. Dots
  // outside the area are left out.
  void dot(int dotColumn, int dotRow, int series);
  // A line of a series from one dot to another, in the series' pattern.
  void line(int fromColumn, int fromRow, int toColumn, int toRow, int series);

  // The character of a cell: a blank where nothing was drawn.
  char32_t glyphAt(int row, int column) const;

  // What a series' line looks like in a legend, kSampleCells wide.
  static constexpr int kSampleCells = 4;
  static std::vector<char32_t> sample(int series, Glyphs glyphs);

 private:
  int dotWidth() const { return glyphs_ == Glyphs::Braille ? 2 : 1; }
  int dotHeight() const { return glyphs_ == Glyphs::Braille ? 4 : 1; }

  int rows_;
  int columns_;
  Glyphs glyphs_;
  // Braille: the dots set; plain: 1 + the first series drawn there (0: none).
  std::vector<std::uint8_t> cells_;
  std::vector<int> patternStep_;  // per series, where its pattern stands
};

}  // namespace koba::chart
