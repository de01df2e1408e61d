/*
 * Maps a search's limit to a refusal: None gives a default Refusal, BelowZero its own text,
 * another limit the ceiling text.
 */
#include "kernel/dialogue/search_limit_message.hpp"

#include <cassert>

namespace koba {

Refusal searchLimitRefusal(SearchLimit limit, const SearchLimitMessages& messages) {
  if (limit == SearchLimit::None) return {};
  const std::string_view text = limit == SearchLimit::BelowZero ? messages.belowZero : messages.ceiling;
  assert(!text.empty() && "a search limit without its message");
  return failedCheck(text);
}

}  // namespace koba
