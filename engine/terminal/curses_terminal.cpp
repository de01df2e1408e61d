#include "engine/terminal/curses_terminal.hpp"

#include <curses.h>
#include <poll.h>
#include <unistd.h>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/terminal/key_translation.hpp"
#include "engine/terminal/terminal_rescue.hpp"

namespace koba::terminal {
namespace {

using engine::CellStyle;
using engine::ScreenBuffer;

// Short, so that Esc answers at once; function keys still arrive whole.
constexpr int kEscapeDelayMs = 25;

enum ColourPair : short { kErrorColours = 1, kHelpColours = 2 };

chtype attributesOf(CellStyle style, bool colours) {
  switch (style) {
    case CellStyle::Plain: return A_NORMAL;
    case CellStyle::Border: return A_BOLD;
    case CellStyle::Field: return A_UNDERLINE;
    case CellStyle::Editing: return A_REVERSE;
    case CellStyle::Selected: return A_REVERSE | A_BOLD;
    case CellStyle::Choice: return A_REVERSE;
    case CellStyle::Error: return A_BOLD | (colours ? COLOR_PAIR(kErrorColours) : A_REVERSE);
    case CellStyle::Status: return A_BOLD;
    case CellStyle::Help: return colours ? COLOR_PAIR(kHelpColours) : A_REVERSE;
  }
  return A_NORMAL;
}

bool isBorder(const ScreenBuffer& buffer, int row, int column) {
  return row >= 0 && row < buffer.rows() && column >= 0 && column < ScreenBuffer::kColumns &&
         buffer.at(row, column).style == CellStyle::Border;
}

// Pop-up frames are drawn with '+', '-' and '|' in the buffer; the terminal
// shows line-drawing characters, each corner chosen by its neighbours.
chtype borderCharacter(const ScreenBuffer& buffer, int row, int column) {
  switch (buffer.at(row, column).character) {
    case '-': return ACS_HLINE;
    case '|': return ACS_VLINE;
    default: break;
  }
  const bool right = isBorder(buffer, row, column + 1);
  const bool below = isBorder(buffer, row + 1, column);
  if (right) return below ? ACS_ULCORNER : ACS_LLCORNER;
  return below ? ACS_URCORNER : ACS_LRCORNER;
}

void showTooSmall(int rows, int columns) {
  const std::string lines[] = {
      "koba needs a terminal of at least " + std::to_string(ScreenBuffer::kColumns) + " columns and " +
          std::to_string(ScreenBuffer::kFewestRows) + " rows;",
      "this one has " + std::to_string(columns) + " columns and " + std::to_string(rows) + " rows.",
      "Make it larger, or press Esc or q to leave.",
  };
  for (int i = 0; i < 3; ++i) mvaddnstr(rows / 2 - 1 + i, 0, lines[i].c_str(), columns);
  curs_set(0);
}

// The bytes endwin writes to leave the full-screen mode: the cursor shown, the
// attributes reset, the keypad's transmit mode and the alternate screen left.
std::string fullScreenEndBytes() {
  std::string bytes;
  for (const char* capability : {"cnorm", "sgr0", "rmkx", "rmcup"}) {
    const char* sequence = tigetstr(capability);
    if (sequence != nullptr && sequence != reinterpret_cast<char*>(-1)) bytes += sequence;
  }
  return bytes;
}

// Standard input holds something to read, or its end: a key, a hang-up, or
// the end of a file or of /dev/null.
bool inputReady() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return ::poll(&input, 1, 0) > 0;
}

// The common convention: NO_COLOR present and not empty asks for no colours.
bool noColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

std::optional<termios> modesBefore() {
  termios modes{};
  if (::tcgetattr(STDOUT_FILENO, &modes) != 0) return std::nullopt;
  return modes;
}

}  // namespace

CursesTerminal::CursesTerminal() : modesBefore_(modesBefore()), screen_(newterm(nullptr, stdout, stdin)) {
  if (!screen_) throw std::runtime_error("cannot use this terminal (is TERM set?)");
  armTerminalRescue(STDOUT_FILENO, modesBefore_ ? &*modesBefore_ : nullptr, fullScreenEndBytes());
  set_escdelay(kEscapeDelayMs);
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  // Each screen goes out whole, in one write: curses would otherwise stop
  // after every few lines to look for typed keys, and write line by line.
  typeahead(-1);
  colours_ = has_colors() && !noColourWanted();
  // Mouse events reported at once, each press and release on its own.
  mousemask(static_cast<mmask_t>(mouseButtonsWanted()), nullptr);
  mouseinterval(0);
  if (colours_) {
    start_color();
    use_default_colors();
    init_pair(kErrorColours, COLOR_WHITE, COLOR_RED);
    init_pair(kHelpColours, COLOR_BLACK, COLOR_CYAN);
  }
}

CursesTerminal::~CursesTerminal() {
  endwin();
  delscreen(screen_);
  disarmTerminalRescue();
}

bool CursesTerminal::tooSmall() const {
  return LINES < ScreenBuffer::kFewestRows || COLS < ScreenBuffer::kColumns;
}

int CursesTerminal::screenRows() const {
  return LINES >= ScreenBuffer::kRows ? ScreenBuffer::kRows : ScreenBuffer::kFewestRows;
}

void CursesTerminal::show(const ScreenBuffer& buffer) {
  erase();
  if (tooSmall()) {
    showTooSmall(LINES, COLS);
    refresh();
    return;
  }
  const int top = (LINES - buffer.rows()) / 2;
  const int left = (COLS - ScreenBuffer::kColumns) / 2;
  shownAt_ = {top, left, buffer.rows()};
  for (int row = 0; row < buffer.rows(); ++row) {
    // A row of printable ASCII goes in as one run of cells; one with a chart's
    // glyphs or other bytes cell by cell, as curses reads characters.
    chtype cells[ScreenBuffer::kColumns];
    bool plain = true;
    for (int column = 0; column < ScreenBuffer::kColumns && plain; ++column) {
      const auto& cell = buffer.at(row, column);
      const auto code = static_cast<unsigned char>(cell.character);
      plain = cell.glyph == 0 && code >= 0x20 && code < 0x7f;
      const chtype shown = cell.style == CellStyle::Border ? borderCharacter(buffer, row, column) : code;
      cells[column] = shown | attributesOf(cell.style, colours_);
    }
    if (plain) {
      mvaddchnstr(top + row, left, cells, ScreenBuffer::kColumns);
      continue;
    }
    for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
      const auto& cell = buffer.at(row, column);
      if (cell.glyph != 0) {
        attrset(attributesOf(cell.style, colours_));
        mvaddstr(top + row, left + column, chart::utf8(cell.glyph).c_str());
        attrset(A_NORMAL);
        continue;
      }
      const chtype shown = cell.style == CellStyle::Border ? borderCharacter(buffer, row, column)
                                                           : static_cast<unsigned char>(cell.character);
      mvaddch(top + row, left + column, shown | attributesOf(cell.style, colours_));
    }
  }
  if (buffer.cursor.visible) {
    curs_set(1);
    move(top + buffer.cursor.row, left + buffer.cursor.column);
  } else {
    curs_set(0);
  }
  refresh();
}

void CursesTerminal::show(const chart::ChartPicture& picture) {
  erase();
  // The picture's last row holds the key help where the engine's buffer has it.
  shownAt_ = {LINES - ScreenBuffer::kRows, 0, ScreenBuffer::kRows};
  for (int row = 0; row < picture.rows() && row < LINES; ++row) {
    for (int column = 0; column < picture.columns() && column < COLS; ++column) {
      mvaddstr(row, column, chart::utf8(picture.at(row, column)).c_str());
    }
  }
  curs_set(0);
  refresh();
}

bool CursesTerminal::larger() const { return LINES > ScreenBuffer::kRows || COLS > ScreenBuffer::kColumns; }
int CursesTerminal::rows() const { return LINES; }
int CursesTerminal::columns() const { return COLS; }

void CursesTerminal::ring() { beep(); }

std::optional<engine::Keystroke> CursesTerminal::readKey() {
  // Input that polls as ready yet gives not one byte is at its end: getch
  // reports that as ERR, the same as no key.
  const bool ready = inputReady();
  for (bool first = true;; first = false) {
    const int key = getch();
    if (key == ERR) {
      if (first && ready) inputEnded_ = true;
      return std::nullopt;
    }
    if (key == KEY_RESIZE) continue;
    if (key == KEY_MOUSE) {
      MEVENT event{};
      if (getmouse(&event) != OK) continue;
      if (const auto mouse = translateMouse(event.bstate, event.y, event.x, shownAt_)) return *mouse;
      continue;
    }
    if (const auto keystroke = translateKey(key)) return keystroke;
  }
}

}  // namespace koba::terminal
