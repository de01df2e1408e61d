#pragma once
// One key as the engine model sees it, whichever back end read it: a key that
// can end an entry (named in replies), an editing key handled inside the
// engine, a key of the engine's own that no program declares, or a typed
// character.

#include <variant>

#include "engine_contract/key_names.hpp"

namespace koba::engine {

enum class EditKey { Left, Right, Up, Down, Home, End, Backspace, Delete };

// F1 opens the help of the screen shown, F2 the reports printed in this run,
// F6 the chart of the result shown.
enum class EngineKey { Help, Reports, Chart };

struct Typed {
  char character = ' ';
  friend bool operator==(const Typed&, const Typed&) = default;
};

// A mouse button or wheel, where it happened on the engine's buffer (rows
// and columns from 0). The engine finds what lies there: a menu item, a key
// help caption, or nothing.
struct MouseEvent {
  enum class Kind { Click, WheelUp, WheelDown };
  Kind kind = Kind::Click;
  int row = 0;
  int column = 0;
  int screenRows = 25;  // the buffer's rows: the key help sits on its last row
  friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

using Keystroke = std::variant<Key, EditKey, EngineKey, Typed, MouseEvent>;

}  // namespace koba::engine
