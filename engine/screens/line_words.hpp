#pragma once
// One line of a screen library split into words. A double-quoted text is
// always the last thing on a line and runs from the first quote to the last
// one, so it may hold blanks and quotes of its own.

#include <optional>
#include <string_view>
#include <vector>

namespace koba::screens {

// Blanks between words: spaces, tabs and the carriage return of a DOS line end.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words and the quoted text are views into the line: they live as long
// as the text the line lies in, and whatever outlasts it is copied out.
struct LineWords {
  std::vector<std::string_view> words;
  std::optional<std::string_view> quoted;
  bool unclosedQuote = false;
  bool textAfterQuote = false;
};

// Fills `into` afresh, keeping the room its words took on earlier lines.
void splitLine(std::string_view line, LineWords& into);

// True for a blank line or a comment line (first non-blank character '#').
bool isIgnorableLine(std::string_view line);

}  // namespace koba::screens
