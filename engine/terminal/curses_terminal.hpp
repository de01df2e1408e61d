#pragma once
// The terminal while koba runs a program: ncurses set up on construction and
// ended on destruction, so the terminal is never left raw, whichever way the
// run ends (an abnormal end included: see terminal_rescue.hpp). It shows the
// engine's buffer (80x25, or 80x24 in a terminal of 24 rows) centred in a
// larger terminal and a request to enlarge a smaller one, and reads keys
// without waiting: keys, mouse clicks and the wheel. NO_COLOR set (and not
// empty) in the environment turns colours off.

#include <termios.h>
#include <optional>

#include "engine/chart/chart_picture.hpp"
#include "engine/core/keystroke.hpp"
#include "engine/core/screen_buffer.hpp"
#include "engine/terminal/mouse_translation.hpp"

struct screen;  // ncurses' SCREEN

namespace koba::terminal {

class CursesTerminal {
 public:
  // Throws std::runtime_error when standard input and output are no terminal.
  CursesTerminal();
  ~CursesTerminal();
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const engine::ScreenBuffer& buffer);
  // A picture as large as the terminal (an open chart in a larger window).
  void show(const chart::ChartPicture& picture);
  // Larger than the engine's screen of 80x25: a chart may use the room.
  bool larger() const;
  int rows() const;
  int columns() const;
  void ring();

  // The next key typed, or nothing when none is waiting. A change of the
  // terminal's size is taken in here; the next show() fits it.
  std::optional<engine::Keystroke> readKey();

  // True once readKey has found standard input at its end (the terminal hung
  // up, or koba reads from a file or /dev/null): no key will ever come.
  bool inputEnded() const { return inputEnded_; }

  // Smaller than 80x24: the size request is shown instead of the screen, and
  // the only keys that count are those that leave.
  bool tooSmall() const;
  // The rows of the buffer that fits the terminal.
  int screenRows() const;

 private:
  // The terminal's modes before ncurses changed them (none when standard
  // output is no terminal), for the last-resort handler.
  std::optional<termios> modesBefore_;
  ::screen* screen_;
  bool inputEnded_ = false;
  // Colours unless the terminal has none or NO_COLOR is set (bold and
  // reverse stay).
  bool colours_ = false;
  ShownAt shownAt_;  // where the last buffer was shown, for the mouse
};

}  // namespace koba::terminal
