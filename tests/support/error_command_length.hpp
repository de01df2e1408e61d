#pragma once
// An undefined result is shown as "ERROR,<what> ... CHECK YOUR ENTRIES.": the
// whole command text must fit the engine's command line.

#include <string_view>

#include "engine_contract/command_frame.hpp"
#include "kernel/numeric/refusal.hpp"

namespace koba {

inline bool fitsAnErrorCommand(std::string_view what) {
  return std::string_view("ERROR,").size() + undefinedMessage(what).size() <= kMaxCommandTextLength;
}

}  // namespace koba
