#pragma once
// The names of keys in key scripts (headless runs, tests): Esc, Enter, Tab,
// F1, F2, F3, F5, F9, PgUp, PgDn, Left, Right, Up, Down, Home, End, Backspace,
// Delete,
// matched without regard to case.

#include <optional>
#include <string_view>

#include "engine/core/keystroke.hpp"

namespace koba::engine {

std::optional<Keystroke> keystrokeFromName(std::string_view name);

}  // namespace koba::engine
