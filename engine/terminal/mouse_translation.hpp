#pragma once
// The engine's mouse event for a button or wheel that ncurses read, in the
// coordinates of the buffer shown from (top, left) of the terminal; nothing
// for one outside it or of no use (a release, a right button).

#include <optional>

#include "engine/core/keystroke.hpp"
#include "engine/core/screen_buffer.hpp"

namespace koba::terminal {

struct ShownAt {
  int top = 0;
  int left = 0;
  int rows = engine::ScreenBuffer::kRows;
};

std::optional<engine::MouseEvent> translateMouse(unsigned long buttons, int terminalRow, int terminalColumn,
                                                 const ShownAt& shown);

// The mouse events koba asks ncurses to report.
unsigned long mouseButtonsWanted();

}  // namespace koba::terminal
