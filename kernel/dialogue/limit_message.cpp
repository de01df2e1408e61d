/*
 * Puts a limit message on the message line and remembers doing so, so that clear leaves other
 * messages alone.
 */
#include "kernel/dialogue/limit_message.hpp"

#include "kernel/engine_link/engine_link.hpp"

namespace koba {

void LimitMessage::show(EngineLink& link, std::string_view text) {
  link.message(text);
  shown_ = true;
}

void LimitMessage::clear(EngineLink& link) {
  if (shown_) link.message(" ");
  shown_ = false;
}

}  // namespace koba
