#pragma once
// The character screen the engine draws into: 80 columns and 25 rows, or 24
// in a terminal of 24 rows, where the engine's two bottom lines share one.
// A back end shows it (the ncurses one blits it, headless runs write it as
// text); the model never touches a terminal.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/mouse_map.hpp"
#include "engine/screens/screen_library.hpp"

namespace koba::engine {

// How a cell is shown; the text form ignores it.
enum class CellStyle : std::uint8_t {
  Plain,
  Border,    // a pop-up's frame
  Field,     // a field's cells
  Editing,   // the field being edited
  Selected,  // the content of a field being edited that the next key replaces
  Choice,    // the chosen menu item
  Error,     // the message line while it holds an ERROR
  Status,    // the message line while it holds a MESSAGE
  Help,      // the key help line
};

struct Cell {
  char character = ' ';
  CellStyle style = CellStyle::Plain;
  char32_t glyph = 0;  // a chart's character beyond ASCII (a Braille pattern), shown instead
};

class ScreenBuffer {
 public:
  static constexpr int kRows = screens::kScreenRows;
  static constexpr int kColumns = screens::kScreenColumns;
  // The fewest rows: the screen's own rows and one line for the engine.
  static constexpr int kFewestRows = screens::kLayoutRows + 1;

  // rows is kRows or kFewestRows.
  explicit ScreenBuffer(int rows = kRows);

  int rows() const { return rows_; }
  void clear();
  // Writes text from (row, column) on, cut at the right edge.
  void put(int row, int column, std::string_view text, CellStyle style);
  // One character of any kind (ASCII goes in as text).
  void putGlyph(int row, int column, char32_t glyph);
  const Cell& at(int row, int column) const {
    return cells_[static_cast<std::size_t>(row * kColumns + column)];
  }

  // Where the terminal's cursor goes; hidden when no entry is under way.
  struct Cursor {
    int row = 0;
    int column = 0;
    bool visible = false;
  };
  Cursor cursor;

  // What a click means where; the painter fills it as it draws.
  MouseMap mouse;

  // The screen as rows() lines of text (UTF-8), each without trailing blanks.
  std::string text() const;

 private:
  int rows_;
  std::array<Cell, static_cast<std::size_t>(kRows* kColumns)> cells_{};
};

}  // namespace koba::engine
