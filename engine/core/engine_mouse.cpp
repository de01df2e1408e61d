// The engine's mouse: a click is hit-tested against the screen as drawn, the
// wheel stands for PgUp and PgDn where they page.

#include <utility>

#include "engine/core/engine.hpp"

namespace koba::engine {

std::optional<std::string> Engine::pressMouse(const MouseEvent& mouse, std::optional<KeyTime> typedAt) {
  if (mouse.kind != MouseEvent::Kind::Click) {
    // The wheel pages where the keys page: the help, the reports, a schedule.
    const Key key = mouse.kind == MouseEvent::Kind::WheelUp ? Key::PgUp : Key::PgDn;
    if (pager_ || exit_.action(key) != ExitAction::Ignore) return press(key, typedAt);
    return std::nullopt;
  }
  ScreenBuffer drawn(mouse.screenRows == ScreenBuffer::kRows ? ScreenBuffer::kRows
                                                             : ScreenBuffer::kFewestRows);
  render(drawn);
  const auto target = drawn.mouse.at(mouse.row, mouse.column);
  if (!target) return std::nullopt;
  if (const Keystroke* key = std::get_if<Keystroke>(&*target)) return press(*key, typedAt);
  if (!menu_ || pager_) return std::nullopt;
  if (std::exchange(leaveAsked_, false)) return std::nullopt;  // any other key stays
  beginKey();
  const std::string lines =
      std::string(keyName(Key::Ret)) + "\n" + std::to_string(std::get<MenuItemChoice>(*target).number) + "\n";
  menu_.reset();
  return lines;
}

}  // namespace koba::engine
