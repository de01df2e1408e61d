#pragma once
// The one grammar of numbers in the protocol, on both sides: the values a
// program DISPLAYs, what the user types into a number field and the value
// lines the engine replies with. A number is an optional sign, digits with
// an optional point (".5" and "5." too) and an optional exponent: E or D in
// either case (D means the same as E), its optional sign and digits.

#include <cstddef>
#include <string_view>

namespace koba {

inline bool isExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

namespace number_grammar {

// How far the text reads as a number, and whether what it read is complete.
struct Scan {
  std::size_t length = 0;
  bool complete = false;
};

inline Scan scan(std::string_view text) {
  std::size_t at = 0;
  auto skipSign = [&] {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  };
  auto skipDigits = [&] {
    const std::size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at - from;
  };
  skipSign();
  std::size_t digits = skipDigits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += skipDigits();
  }
  if (digits == 0) return {at, false};
  if (at < text.size() && isExponentMark(text[at])) {
    ++at;
    skipSign();
    const bool exponentDigits = skipDigits() > 0;
    return {at, exponentDigits};
  }
  return {at, true};
}

}  // namespace number_grammar

// True when the whole text (no blanks) is a number.
inline bool isNumberText(std::string_view text) {
  const number_grammar::Scan read = number_grammar::scan(text);
  return read.complete && read.length == text.size();
}

// True when the text can still grow into a number by typing more: "", "-",
// "1.", "1E", "1E+" are, "1E5E" and "--" are not.
inline bool isNumberPrefix(std::string_view text) { return number_grammar::scan(text).length == text.size(); }

}  // namespace koba
