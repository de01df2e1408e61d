/*
 * Looks up screens and fields by name and sizes a field through its element kind, so arrays and
 * plain fields share one path.
 */
#include "engine/screens/screen_library.hpp"

#include <algorithm>

namespace koba::screens {

int elementWidth(const ElementKind& kind) {
  return std::visit([](const auto& element) { return element.width; }, kind);
}

ElementKind Field::elementKind() const {
  if (const auto* array = std::get_if<ArrayField>(&kind)) return array->element;
  if (const auto* number = std::get_if<NumberField>(&kind)) return *number;
  return std::get<TextField>(kind);
}

int Field::width() const { return elementWidth(elementKind()); }

const Field* Screen::field(std::string_view fieldName) const {
  const auto found =
      std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == fieldName; });
  // The pointer aims into the fields vector, so adding fields later can leave it dangling.
  return found == fields.end() ? nullptr : &*found;
}

std::string_view screenKindName(ScreenKind kind) {
  switch (kind) {
    case ScreenKind::Screen: return "screen";
    case ScreenKind::Popup: return "pop-up";
    case ScreenKind::Part: return "part";
  }
  return "screen";
}

const Screen* ScreenLibrary::find(std::string_view screenName) const {
  const auto found = screens_.find(screenName);
  return found == screens_.end() ? nullptr : &found->second;
}

bool ScreenLibrary::add(Screen screen) {
  // The key needs its own copy, because the move takes the screen's name along. For a duplicate
  // name emplace keeps the stored screen and yields false.
  const std::string name = screen.name;
  return screens_.emplace(name, std::move(screen)).second;
}

}  // namespace koba::screens
