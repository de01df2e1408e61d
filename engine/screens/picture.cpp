/*
 * Measures a picture by its length and the place of its point.
 */
#include "engine/screens/picture.hpp"

#include <algorithm>

namespace koba::screens {

std::optional<Picture> parsePicture(std::string_view text) {
  const auto point = text.find('.');
  const bool onlyMarks = std::all_of(text.begin(), text.end(), [](char c) { return c == '#' || c == '.'; });
  // all_of holds for empty text, so the search for '#' is what refuses it, as it does a lone ".".
  if (!onlyMarks || text.find('#') == std::string_view::npos) return std::nullopt;
  if (point == std::string_view::npos) return Picture{static_cast<int>(text.size()), 0};
  if (text.find('.', point + 1) != std::string_view::npos || point + 1 == text.size()) {
    return std::nullopt;
  }
  return Picture{static_cast<int>(text.size()), static_cast<int>(text.size() - point - 1)};
}

}  // namespace koba::screens
