/*
 * Reads text once from the left with a single scan, and answers both questions from where it
 * stopped: a number needs the scan complete and at the end of the text, a prefix only needs it at
 * the end.
 */
#include "engine_contract/number_grammar.hpp"

namespace koba {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }

// How far the text reads as a number, and whether what it read is complete.
struct NumberScan {
  std::size_t length = 0;
  bool complete = false;
};

NumberScan scanNumber(std::string_view text) {
  std::size_t at = 0;
  auto skipDigits = [&] {
    const std::size_t from = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at - from;
  };
  if (at < text.size() && isSign(text[at])) ++at;
  std::size_t digits = skipDigits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += skipDigits();
  }
  // Digits on both sides of the point count together, so "." stops here incomplete at length 1.
  if (digits == 0) return {at, false};
  if (at < text.size() && isExponentMark(text[at])) {
    ++at;
    if (at < text.size() && isSign(text[at])) ++at;
    const bool exponentDigits = skipDigits() > 0;
    // "1D-" gives length 3, incomplete: a prefix, not yet a number.
    return {at, exponentDigits};
  }
  return {at, true};
}

}  // namespace

bool isExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

bool isNumberText(std::string_view text) {
  const NumberScan scan = scanNumber(text);
  return scan.complete && scan.length == text.size();
}

bool isNumberPrefix(std::string_view text) { return scanNumber(text).length == text.size(); }

}  // namespace koba
