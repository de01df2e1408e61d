#pragma once
// One line of a screen library split into words. A double-quoted text is
// always the last thing on a line and runs from the first quote to the last
// one, so it may hold blanks and quotes of its own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace koba::screens {

struct LineWords {
  std::vector<std::string> words;
  std::optional<std::string> quoted;
  bool unclosedQuote = false;
  bool textAfterQuote = false;
};

LineWords splitLine(std::string_view line);

// True for a blank line or a comment line (first non-blank character '#').
bool isIgnorableLine(std::string_view line);

}  // namespace koba::screens
