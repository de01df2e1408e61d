#pragma once
// An Enter typed right after the digits that chose a menu item confirms that
// choice: a person types "1", "1", Enter for item 11. That Enter is dropped,
// so it takes nothing from the screen that follows. Only an Enter typed
// within half a second of the choosing digit is so taken; one typed later,
// when the next screen has stood in view, is meant for that screen.

#include <chrono>
#include <optional>

#include "engine/core/engine_clock.hpp"
#include "engine/core/keystroke.hpp"

namespace koba::engine {

class EnterAfterDigits {
 public:
  static constexpr std::chrono::milliseconds kWindow{500};

  // The digit typed at `at` chose a menu item.
  void chose(KeyTime at) { choseAt_ = at; }

  // True for the Enter to drop; the next key of any kind ends the window.
  bool drops(const Keystroke& keystroke, KeyTime typedAt);

 private:
  std::optional<KeyTime> choseAt_;
};

}  // namespace koba::engine
