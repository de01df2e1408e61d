#include "engine/screens/line_words.hpp"

namespace koba::screens {

void splitLine(std::string_view line, LineWords& into) {
  into.words.clear();
  into.quoted.reset();
  into.unclosedQuote = false;
  into.textAfterQuote = false;
  const auto firstQuote = line.find('"');
  std::string_view plain = line.substr(0, firstQuote);
  if (firstQuote != std::string_view::npos) {
    const auto lastQuote = line.rfind('"');
    if (lastQuote == firstQuote) {
      into.unclosedQuote = true;
    } else {
      into.quoted = line.substr(firstQuote + 1, lastQuote - firstQuote - 1);
      for (std::size_t i = lastQuote + 1; i < line.size() && !into.textAfterQuote; ++i) {
        into.textAfterQuote = !isBlank(line[i]);
      }
    }
  }
  const char* c = plain.data();
  const char* const end = c + plain.size();
  for (;;) {
    while (c != end && isBlank(*c)) ++c;
    if (c == end) break;
    const char* const word = c;
    while (c != end && !isBlank(*c)) ++c;
    into.words.emplace_back(word, static_cast<std::size_t>(c - word));
  }
}

bool isIgnorableLine(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && isBlank(line[start])) ++start;
  return start == line.size() || line[start] == '#';
}

}  // namespace koba::screens
