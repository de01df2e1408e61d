/*
 * Rasterises series lines into one byte per character cell and turns those bytes into characters
 * on request. Points go through dot(), which clips them, so line() may run past the edges. The
 * byte's meaning depends on the glyph set: a mask of dots in Braille, a series number plus one in
 * plain characters.
 */
#include "engine/chart/dot_canvas.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace koba::chart {
namespace {

// The bit of each dot of a Braille cell, by column and row.
constexpr std::array<std::array<std::uint8_t, 4>, 2> kBrailleBits{
    {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}}};
constexpr char32_t kBrailleBlank = 0x2800;
constexpr std::string_view kSymbols = "*o+x#%";

// Which steps along a line a series draws: solid, dotted, dashed, dash-dot.
bool patternDraws(int series, int step) {
  // Over steps 0 to 5 the dash-dot case draws 0, 1, 2 and 4 and skips 3 and 5.
  switch (series % 4) {
    case 0: return true;
    case 1: return step % 2 == 0;
    case 2: return step % 5 < 3;
    default: return step % 6 < 3 || step % 6 == 4;
  }
}

}  // namespace

DotCanvas::DotCanvas(int rows, int columns, Glyphs glyphs)
    : rows_(rows), columns_(columns), glyphs_(glyphs), cells_(static_cast<std::size_t>(rows * columns), 0) {}

void DotCanvas::dot(int dotColumn, int dotRow, int series) {
  if (dotColumn < 0 || dotRow < 0 || dotColumn >= dotColumns() || dotRow >= dotRows()) return;
  std::uint8_t& cell =
      cells_[static_cast<std::size_t>((dotRow / dotHeight()) * columns_ + dotColumn / dotWidth())];
  if (glyphs_ == Glyphs::Braille) {
    // Dot column 3, row 5 lands in cell column 1, row 1 and sets bit [1][1], 0x10. Bits of
    // different series merge in a shared cell.
    cell |= kBrailleBits[static_cast<std::size_t>(dotColumn % 2)][static_cast<std::size_t>(dotRow % 4)];
  } else if (cell == 0 || cell > series + 1) {
    cell = static_cast<std::uint8_t>(series + 1);  // the first series stays on top
  }
}

void DotCanvas::line(int fromColumn, int fromRow, int toColumn, int toRow, int series) {
  // The step count carries on from one segment to the next, so short segments do not restart the
  // pattern.
  if (patternStep_.size() <= static_cast<std::size_t>(series))
    patternStep_.resize(static_cast<std::size_t>(series) + 1, 0);
  int& step = patternStep_[static_cast<std::size_t>(series)];
  const int steps = std::max(std::abs(toColumn - fromColumn), std::abs(toRow - fromRow));
  // The first dot of a line is the last of the one before it.
  for (int i = steps == 0 ? 0 : 1; i <= steps; ++i) {
    const int column = steps == 0 ? fromColumn : fromColumn + (toColumn - fromColumn) * i / steps;
    const int row = steps == 0 ? fromRow : fromRow + (toRow - fromRow) * i / steps;
    if (glyphs_ == Glyphs::Ascii || patternDraws(series, step)) dot(column, row, series);
    ++step;
  }
}

char32_t DotCanvas::glyphAt(int row, int column) const {
  const std::uint8_t cell = cells_[static_cast<std::size_t>(row * columns_ + column)];
  if (cell == 0) return U' ';
  if (glyphs_ == Glyphs::Braille) return kBrailleBlank + cell;
  return static_cast<unsigned char>(kSymbols[static_cast<std::size_t>(cell - 1) % kSymbols.size()]);
}

std::vector<char32_t> DotCanvas::sample(int series, Glyphs glyphs) {
  DotCanvas canvas(1, kSampleCells, glyphs);
  // line() leaves out its first dot, so the sample sets that one itself.
  canvas.dot(0, canvas.dotRows() / 2, series);
  canvas.line(0, canvas.dotRows() / 2, canvas.dotColumns() - 1, canvas.dotRows() / 2, series);
  std::vector<char32_t> cells;
  for (int column = 0; column < kSampleCells; ++column) cells.push_back(canvas.glyphAt(0, column));
  return cells;
}

}  // namespace koba::chart
