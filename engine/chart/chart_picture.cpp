/*
 * Holds the character grid that the chart code draws into and turns it into UTF-8 lines. Writing
 * goes through putGlyph, which does the clipping.
 */
#include "engine/chart/chart_picture.hpp"

namespace koba::chart {

ChartPicture::ChartPicture(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns), U' ') {}

void ChartPicture::put(int row, int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    putGlyph(row, column + static_cast<int>(i), static_cast<unsigned char>(text[i]));
}

void ChartPicture::putGlyph(int row, int column, char32_t glyph) {
  // Cells outside the grid are dropped, so callers may write past an edge. at() has no such check.
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  cells_[static_cast<std::size_t>(row * columns_ + column)] = glyph;
}

std::vector<std::string> ChartPicture::lines() const {
  std::vector<std::string> result;
  for (int row = 0; row < rows_; ++row) {
    std::string line;
    for (int column = 0; column < columns_; ++column) line += utf8(at(row, column));
    // On a blank row the search returns npos, and npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    result.push_back(std::move(line));
  }
  return result;
}

std::string utf8(char32_t glyph) {
  std::string bytes;
  if (glyph < 0x80) {
    bytes += static_cast<char>(glyph);
  } else if (glyph < 0x800) {
    bytes += static_cast<char>(0xC0 | (glyph >> 6));
    bytes += static_cast<char>(0x80 | (glyph & 0x3F));
  } else {
    // Three bytes: 0x25C6 becomes E2 97 86.
    bytes += static_cast<char>(0xE0 | (glyph >> 12));
    bytes += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (glyph & 0x3F));
  }
  return bytes;
}

}  // namespace koba::chart
