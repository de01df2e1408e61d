#pragma once
// Choosing an item of a menu: the arrow keys move the choice (wrapping round),
// Home and End go to the first and last item, and typing an item's number
// moves to it. Only Enter chooses: digits never choose by themselves, so "1"
// then Enter is item 1 and "1", "1" then Enter is item 11, however slowly
// they are typed, and an Enter typed after the number never falls on the
// screen that comes next.

#include <string>

#include "engine/core/keystroke.hpp"

namespace koba::engine {

class MenuChooser {
 public:
  explicit MenuChooser(int itemCount) : itemCount_(itemCount) {}

  // False when the key is refused (the engine rings the bell).
  bool apply(EditKey key);
  bool type(char character);

  int selected() const { return selected_; }  // 1..itemCount
  // The digits typed so far that wait for Enter ("1"); empty when none.
  std::string typedDigits() const { return typed_ == 0 ? std::string{} : std::to_string(typed_); }

 private:
  int itemCount_;
  int selected_ = 1;
  int typed_ = 0;  // the digits typed so far, as a number; 0 when none
};

}  // namespace koba::engine
