#pragma once
// The one trim of the suite: replies, typed values and script lines are
// compared without the blanks around them (spaces, tabs and the CR a CR LF
// line end leaves).

#include <string_view>

namespace koba {

inline std::string_view trimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace koba
