#pragma once
// Program, screen and library names are matched without regard to case: both
// sides compare them, and show them, in capitals.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace koba {

inline std::string inCapitals(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

}  // namespace koba
