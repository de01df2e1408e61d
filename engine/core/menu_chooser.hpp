#pragma once
// Choosing an item of a menu: the arrow keys move the choice (wrapping round),
// Home and End go to the first and last item, Enter chooses the item marked,
// and typing an item's number moves to it. Digits that make a number no
// longer item number begins with choose that item at once ("2" of 13 items,
// "1" then "1"); "1" of 13 items waits in view for a second digit or Enter,
// however long the pause.

#include <string>

#include "engine/core/keystroke.hpp"

namespace koba::engine {

class MenuChooser {
 public:
  explicit MenuChooser(int itemCount) : itemCount_(itemCount) {}

  enum class Digit { Refused, Waiting, Chosen };

  // False when the key is refused (the engine rings the bell).
  bool apply(EditKey key);
  // Refused (the bell) for what is no digit or makes no item's number.
  Digit type(char character);

  int selected() const { return selected_; }  // 1..itemCount
  // The digits typed so far that wait for another digit or Enter ("1"); empty when none.
  std::string typedDigits() const { return typed_ == 0 ? std::string{} : std::to_string(typed_); }

 private:
  int itemCount_;
  int selected_ = 1;
  int typed_ = 0;  // the digits typed so far, as a number; 0 when none
};

}  // namespace koba::engine
