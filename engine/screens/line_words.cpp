#include "engine/screens/line_words.hpp"

namespace koba::screens {
namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

LineWords splitLine(std::string_view line) {
  LineWords result;
  const auto firstQuote = line.find('"');
  std::string_view plain = line.substr(0, firstQuote);
  if (firstQuote != std::string_view::npos) {
    const auto lastQuote = line.rfind('"');
    if (lastQuote == firstQuote) {
      result.unclosedQuote = true;
    } else {
      result.quoted = std::string(line.substr(firstQuote + 1, lastQuote - firstQuote - 1));
      result.textAfterQuote = line.find_first_not_of(kBlanks, lastQuote + 1) != std::string_view::npos;
    }
  }
  while (!plain.empty()) {
    const auto start = plain.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) break;
    const auto end = plain.find_first_of(kBlanks, start);
    result.words.emplace_back(plain.substr(start, end - start));
    plain = end == std::string_view::npos ? std::string_view{} : plain.substr(end);
  }
  return result;
}

bool isIgnorableLine(std::string_view line) {
  const auto start = line.find_first_not_of(kBlanks);
  return start == std::string_view::npos || line[start] == '#';
}

}  // namespace koba::screens
