#pragma once
// The engine's keystroke for a key code that ncurses read, or nothing for a
// key the engine has no use for.

#include <optional>

#include "engine/core/keystroke.hpp"

namespace koba::terminal {

std::optional<engine::Keystroke> translateKey(int cursesKey);

}  // namespace koba::terminal
