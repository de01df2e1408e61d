/*
 * Each question uses up the remembered choice, so one choice can drop at most one Enter.
 */
#include "engine/core/enter_after_digits.hpp"

#include <utility>

namespace koba::engine {

bool EnterAfterDigits::drops(const Keystroke& keystroke, KeyTime typedAt) {
  const std::optional<KeyTime> chose = std::exchange(choseAt_, std::nullopt);
  return chose && keystroke == Keystroke{Key::Ret} && typedAt - *chose <= kWindow;
}

}  // namespace koba::engine
