/*
 * Sorts one curses key code in two steps. A switch picks out the keys with a meaning of their own,
 * which become a Key, an EngineKey or an EditKey; what it leaves goes to a range test that passes
 * printable ASCII on as typed text. Any other code yields nothing.
 */
#include "engine/terminal/key_translation.hpp"

#include <curses.h>

namespace koba::terminal {

std::optional<engine::Keystroke> translateKey(int cursesKey) {
  using engine::EditKey;
  constexpr int kEscape = 27;
  constexpr int kDeleteCharacter = 127;
  constexpr int kControlH = 8;
  switch (cursesKey) {
    case kEscape: return Key::Esc;
    case '\n':
    case '\r':
    case KEY_ENTER: return Key::Ret;
    case '\t': return Key::Tab;
    case KEY_F(1): return engine::EngineKey::Help;
    case KEY_F(2): return engine::EngineKey::Reports;
    case KEY_F(3): return Key::Fk3;
    case KEY_F(5): return Key::Fk5;
    case KEY_F(6): return engine::EngineKey::Chart;
    case KEY_F(9): return Key::Fk9;
    case KEY_PPAGE: return Key::PgUp;
    case KEY_NPAGE: return Key::PgDn;
    case KEY_LEFT: return EditKey::Left;
    case KEY_RIGHT: return EditKey::Right;
    case KEY_UP: return EditKey::Up;
    case KEY_DOWN: return EditKey::Down;
    case KEY_HOME: return EditKey::Home;
    case KEY_END: return EditKey::End;
    case KEY_BACKSPACE:
    case kDeleteCharacter:
    case kControlH: return EditKey::Backspace;
    case KEY_DC: return EditKey::Delete;
    default: break;
  }
  // The range is tested before the cast, so a curses code too large for a char, such as KEY_F(4),
  // is never cut down to a wrong letter.
  if (cursesKey >= ' ' && cursesKey <= '~') return engine::Typed{static_cast<char>(cursesKey)};
  return std::nullopt;
}

}  // namespace koba::terminal
