#include "engine/terminal/mouse_translation.hpp"

#include <curses.h>

namespace koba::terminal {

// Every button event, releases and other buttons included, though only the
// left press and the wheel count: an event ncurses filters out makes its next
// read wait for a key, even in no-delay mode.
unsigned long mouseButtonsWanted() { return ALL_MOUSE_EVENTS; }

std::optional<engine::MouseEvent> translateMouse(unsigned long buttons, int terminalRow, int terminalColumn,
                                                 const ShownAt& shown) {
  using Kind = engine::MouseEvent::Kind;
  std::optional<Kind> kind;
  if (buttons & BUTTON1_PRESSED) kind = Kind::Click;
  if (buttons & BUTTON4_PRESSED) kind = Kind::WheelUp;
  if (buttons & BUTTON5_PRESSED) kind = Kind::WheelDown;
  if (!kind) return std::nullopt;
  const int row = terminalRow - shown.top;
  const int column = terminalColumn - shown.left;
  if (row < 0 || row >= shown.rows || column < 0 || column >= engine::ScreenBuffer::kColumns)
    return std::nullopt;
  return engine::MouseEvent{.kind = *kind, .row = row, .column = column, .screenRows = shown.rows};
}

}  // namespace koba::terminal
