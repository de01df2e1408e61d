#pragma once
// Choosing an item of a menu: the arrow keys move the choice (wrapping round),
// Home and End go to the first and last item, and typing an item's number
// moves to it; as soon as the digits typed name one item and begin no other
// ("2" of 13 items, or "13"), that item is chosen at once.

#include "engine/core/keystroke.hpp"

namespace koba::engine {

class MenuChooser {
 public:
  explicit MenuChooser(int itemCount) : itemCount_(itemCount) {}

  enum class Result { Refused, Moved, Chosen };

  Result apply(EditKey key);
  Result type(char character);

  int selected() const { return selected_; }  // 1..itemCount

 private:
  int itemCount_;
  int selected_ = 1;
  int typed_ = 0;  // the digits typed so far, as a number; 0 when none
};

}  // namespace koba::engine
