#include "engine/screens/line_words.hpp"

#include <array>

namespace koba::screens {

namespace {

// What each character is to the split: part of a word, a blank between
// words, or the quote that ends them; looked up, one load a character.
enum class CharacterKind : unsigned char { Word, Blank, Quote };

constexpr std::array<CharacterKind, 256> kindsOfCharacters() {
  std::array<CharacterKind, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    kinds[c] = isBlank(static_cast<char>(c)) ? CharacterKind::Blank : CharacterKind::Word;
  }
  kinds['"'] = CharacterKind::Quote;
  return kinds;
}

constexpr std::array<CharacterKind, 256> kKinds = kindsOfCharacters();

CharacterKind kindOf(char c) { return kKinds[static_cast<unsigned char>(c)]; }

}  // namespace

void splitLine(std::string_view line, LineWords& into) {
  into.words.clear();
  into.quoted.reset();
  into.unclosedQuote = false;
  into.textAfterQuote = false;
  // Words up to the first quote, in one pass that also finds the quote.
  const char* c = line.data();
  const char* const end = c + line.size();
  for (;;) {
    while (c != end && kindOf(*c) == CharacterKind::Blank) ++c;
    if (c == end || *c == '"') break;
    const char* const word = c;
    while (c != end && kindOf(*c) == CharacterKind::Word) ++c;
    into.words.emplace_back(word, static_cast<std::size_t>(c - word));
  }
  if (c == end) return;
  const auto firstQuote = static_cast<std::size_t>(c - line.data());
  const auto lastQuote = line.rfind('"');
  if (lastQuote == firstQuote) {
    into.unclosedQuote = true;
    return;
  }
  into.quoted = line.substr(firstQuote + 1, lastQuote - firstQuote - 1);
  for (std::size_t i = lastQuote + 1; i < line.size() && !into.textAfterQuote; ++i) {
    into.textAfterQuote = !isBlank(line[i]);
  }
}

bool isIgnorableLine(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && isBlank(line[start])) ++start;
  return start == line.size() || line[start] == '#';
}

}  // namespace koba::screens
