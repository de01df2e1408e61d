#pragma once
// The ERROR a calculator gives when its step-down search ends at a limit
// without finding the root: below zero (no value of 0 or more fits) or at its
// ceiling (the root lies higher than the search reaches). The value found
// there is a bound, not a result: the compute step refuses it like any other
// calculation without a result.

#include <string_view>

#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/step_down_search.hpp"

namespace koba {

// The whole ERROR text at each limit, naming what to check. A calculator
// names a text for every limit its results can meet; a limit its own checks
// refuse first (a rate above 200%) needs none.
struct SearchLimitMessages {
  std::string_view belowZero{};
  std::string_view ceiling{};
};

// None within the limits; at a limit, its message.
Refusal searchLimitRefusal(SearchLimit limit, const SearchLimitMessages& messages);

}  // namespace koba
