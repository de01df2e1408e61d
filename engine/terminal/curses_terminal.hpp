#pragma once
// The terminal while koba runs a program: ncurses set up on construction and
// ended on destruction, so the terminal is never left raw, whichever way the
// run ends. It shows the engine's 80x25 buffer centred in a larger terminal
// and a request to enlarge a smaller one, and reads keys without waiting.

#include <optional>

#include "engine/core/keystroke.hpp"
#include "engine/core/screen_buffer.hpp"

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
  void ring();

  // The next key typed, or nothing when none is waiting. A change of the
  // terminal's size is taken in here; the next show() fits it.
  std::optional<engine::Keystroke> readKey();

  // Too small for the 80x25 screen: keys are not taken while the user cannot see.
  bool tooSmall() const;

 private:
  ::screen* screen_;
};

}  // namespace koba::terminal
