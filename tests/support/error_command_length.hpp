#pragma once
// An undefined result is shown as "ERROR,<what> ... CHECK YOUR ENTRIES.": the
// whole command text must fit the engine's command line, and the message must
// leave room beside it for the key help's F1 on the one bottom row of an 80x24
// terminal.

#include <string_view>

#include "engine_contract/command_frame.hpp"
#include "kernel/numeric/refusal.hpp"

namespace koba {

inline bool fitsAnErrorCommand(std::string_view what) {
  constexpr std::size_t kRowColumns = 80;
  constexpr std::string_view kF1Beside = "  F1 Help";
  const std::size_t shown = undefinedMessage(what).size();
  return std::string_view("ERROR,").size() + shown <= kMaxCommandTextLength &&
         shown + kF1Beside.size() <= kRowColumns;
}

}  // namespace koba
