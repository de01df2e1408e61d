#include "kernel/dialogue/search_limit_message.hpp"

#include "kernel/dialogue/session.hpp"

namespace koba {

void showSearchLimit(Session& session, SearchLimit limit, const SearchLimitMessages& messages) {
  const std::string_view text = limit == SearchLimit::BelowZero ? messages.belowZero
                                : limit == SearchLimit::Ceiling ? messages.ceiling
                                                                : std::string_view{};
  if (text.empty()) {
    session.clearLimitMessage();
  } else {
    session.showLimitMessage(text);
  }
}

}  // namespace koba
