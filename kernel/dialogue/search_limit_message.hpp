#pragma once
// The MESSAGE a calculator shows when its step-down search met a limit, kept
// in the session until a result within the limits clears it.

#include <string_view>

#include "kernel/numeric/step_down_search.hpp"

namespace koba {

class Session;

struct SearchLimitMessages {
  std::string_view belowZero{};  // empty: nothing is said at that limit
  std::string_view ceiling{};
};

// None (or a limit without a text) clears a limit message still shown.
void showSearchLimit(Session& session, SearchLimit limit, const SearchLimitMessages& messages);

}  // namespace koba
