#pragma once
// What a search that ran out of its reach tells the user on the message line.
// The text stays while the form shows the search's result, and is cleared by
// the next calculation within reach, by FK5 and when the form is left, so it
// never stands beside figures it does not belong to.

#include <string_view>

namespace koba {

class EngineLink;

class LimitMessage {
 public:
  void show(EngineLink& link, std::string_view text);
  // Sends an empty MESSAGE only when a limit message is on the line.
  void clear(EngineLink& link);

 private:
  bool shown_ = false;
};

}  // namespace koba
