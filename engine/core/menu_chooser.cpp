#include "engine/core/menu_chooser.hpp"

namespace koba::engine {

bool MenuChooser::apply(EditKey key) {
  if (key == EditKey::Backspace && typed_ != 0) {
    typed_ /= 10;
    if (typed_ != 0) selected_ = typed_;
    return true;
  }
  typed_ = 0;
  switch (key) {
    case EditKey::Up: selected_ = selected_ == 1 ? itemCount_ : selected_ - 1; return true;
    case EditKey::Down: selected_ = selected_ == itemCount_ ? 1 : selected_ + 1; return true;
    case EditKey::Home: selected_ = 1; return true;
    case EditKey::End: selected_ = itemCount_; return true;
    default: return false;
  }
}

MenuChooser::Digit MenuChooser::type(char character) {
  if (character < '0' || character > '9') return Digit::Refused;
  // Items are numbered 1..n without gaps: a digit that would make no item's
  // number is refused and what was typed before it stays.
  const int extended = typed_ * 10 + (character - '0');
  if (extended < 1 || extended > itemCount_) return Digit::Refused;
  selected_ = extended;
  // Another digit could still make an item's number only while that number is not above n.
  if (extended * 10 > itemCount_) {
    typed_ = 0;
    return Digit::Chosen;
  }
  typed_ = extended;
  return Digit::Waiting;
}

}  // namespace koba::engine
