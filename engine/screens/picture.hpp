#pragma once
// A number field's picture: '#' digit places with at most one '.', for example
// "#####.####" (width 10, 4 decimals). Parsed once when the library loads.

#include <optional>
#include <string_view>

namespace koba::screens {

struct Picture {
  int width = 0;     // characters the field occupies, point included
  int decimals = 0;  // digit places after the point
};

// The picture, or nothing when the text holds anything but '#' and one '.',
// has no '#', or ends in a point.
std::optional<Picture> parsePicture(std::string_view text);

}  // namespace koba::screens
