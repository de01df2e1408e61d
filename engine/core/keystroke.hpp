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

using Keystroke = std::variant<Key, EditKey, EngineKey, Typed>;

}  // namespace koba::engine
