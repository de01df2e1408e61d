#include "engine/core/menu_chooser.hpp"

namespace koba::engine {

MenuChooser::Result MenuChooser::apply(EditKey key) {
  typed_ = 0;
  switch (key) {
    case EditKey::Up: selected_ = selected_ == 1 ? itemCount_ : selected_ - 1; return Result::Moved;
    case EditKey::Down: selected_ = selected_ == itemCount_ ? 1 : selected_ + 1; return Result::Moved;
    case EditKey::Home: selected_ = 1; return Result::Moved;
    case EditKey::End: selected_ = itemCount_; return Result::Moved;
    default: return Result::Refused;
  }
}

MenuChooser::Result MenuChooser::type(char character) {
  if (character < '0' || character > '9') return Result::Refused;
  const int digit = character - '0';
  // Items are numbered 1..n without gaps, so digits begin an item's number
  // exactly when they read as 1..n; digits that lead nowhere start afresh.
  typed_ = typed_ * 10 + digit;
  if (typed_ > itemCount_) typed_ = digit;
  if (typed_ < 1 || typed_ > itemCount_) {
    typed_ = 0;
    return Result::Refused;
  }
  selected_ = typed_;
  if (typed_ * 10 > itemCount_) {
    typed_ = 0;
    return Result::Chosen;
  }
  return Result::Moved;
}

}  // namespace koba::engine
