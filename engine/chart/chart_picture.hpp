#pragma once
// A chart as a grid of characters (Braille patterns among them), drawn at
// any size and then copied into the engine's screen buffer or written out as
// lines of UTF-8 text.

#include <string>
#include <string_view>
#include <vector>

namespace koba::chart {

class ChartPicture {
 public:
  ChartPicture(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // Writes ASCII text from (row, column) on, cut at the edges.
  void put(int row, int column, std::string_view text);
  void putGlyph(int row, int column, char32_t glyph);
  char32_t at(int row, int column) const { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }

  // The rows as UTF-8 lines, each without trailing blanks.
  std::vector<std::string> lines() const;

 private:
  int rows_;
  int columns_;
  std::vector<char32_t> cells_;
};

// The UTF-8 bytes of one character.
std::string utf8(char32_t glyph);

}  // namespace koba::chart
