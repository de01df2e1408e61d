/*
 * Keeps a grid of character cells that callers write into, cut at the edges, and reads it back as
 * plain text. The cells lie row after row in one array sized for the tallest screen, and rows_
 * bounds both the writes and the text.
 */
#include "engine/core/screen_buffer.hpp"

#include <cassert>

#include "engine/chart/chart_picture.hpp"

namespace koba::engine {

ScreenBuffer::ScreenBuffer(int rows) : rows_(rows) { assert(rows == kRows || rows == kFewestRows); }

void ScreenBuffer::clear() {
  cells_.fill(Cell{});
  cursor = Cursor{};
}

void ScreenBuffer::put(int row, int column, std::string_view text, CellStyle style) {
  if (row < 0 || row >= rows_) return;
  for (std::size_t i = 0; i < text.size() && column + static_cast<int>(i) < kColumns; ++i) {
    // From column -2 the first two characters are skipped and the third lands in column 0.
    if (column + static_cast<int>(i) < 0) continue;
    cells_[static_cast<std::size_t>(row * kColumns + column) + i] = Cell{text[i], style};
  }
}

void ScreenBuffer::putGlyph(int row, int column, char32_t glyph) {
  if (row < 0 || row >= rows_ || column < 0 || column >= kColumns) return;
  Cell& cell = cells_[static_cast<std::size_t>(row * kColumns + column)];
  cell = glyph < 0x80 ? Cell{static_cast<char>(glyph)} : Cell{'?', CellStyle::Plain, glyph};
}

std::string ScreenBuffer::text() const {
  std::string result;
  result.reserve(static_cast<std::size_t>(rows_ * (kColumns + 1)));
  for (int row = 0; row < rows_; ++row) {
    std::string line;
    for (int column = 0; column < kColumns; ++column) {
      const Cell& cell = at(row, column);
      if (cell.glyph != 0) {
        line += chart::utf8(cell.glyph);
      } else {
        line += cell.character;
      }
    }
    // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    result += line;
    result += '\n';
  }
  return result;
}

}  // namespace koba::engine
