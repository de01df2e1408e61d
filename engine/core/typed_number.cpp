/*
 * Reads the text of a number field from left to right and explains in words why a key or an
 * unfinished number is not taken. One reader serves both questions: it tells whether the text can
 * still grow into a number, whether it is one already, and how many decimals its value has. The
 * refusal check reads the text after the edit first, and looks at the text before it only to
 * choose the message or the decimals allowed.
 */
#include "engine/core/typed_number.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/number_digits.hpp"
#include "engine_contract/number_grammar.hpp"

namespace koba::engine {
namespace {

constexpr std::string_view kUsePoint = "USE A POINT FOR DECIMALS (6.5); A COMMA SEPARATES THOUSANDS (1,000)";
constexpr std::string_view kBlankGroups = "A BLANK ONLY SEPARATES THOUSANDS (1 000)";
constexpr std::string_view kNumbersOnly = "THIS FIELD TAKES NUMBERS ONLY";
constexpr std::string_view kWholeNumbers = "THIS FIELD TAKES WHOLE NUMBERS";
constexpr std::string_view kOnePoint = "A NUMBER HAS ONE DECIMAL POINT";
constexpr std::string_view kSignAtStart = "A SIGN GOES ONLY AT THE START (OR RIGHT AFTER AN E)";
constexpr std::string_view kPercentLast = "THE % SIGN GOES AT THE END OF THE NUMBER";
constexpr std::string_view kExponentAfterDigits = "AN EXPONENT FOLLOWS THE DIGITS: 1.5E6";
constexpr std::string_view kGroupOfThree = "A GROUP OF THOUSANDS HAS THREE DIGITS (1,000)";
constexpr std::string_view kUnfinished = "FINISH THE NUMBER OR DELETE IT";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when the number text is beyond the largest double.
bool tooLarge(std::string_view sent) {
  const NumberDigits figure = readNumberDigits(sent);
  if (figure.digits.empty()) return false;
  const long magnitude = figure.pointAt - 1;  // the power of ten of the first significant digit
  if (magnitude != 308) return magnitude > 308;
  // 1.7976931348623157E308 is the largest double; compare the digits (a few
  // figures just above it that would still round down to it are refused too).
  const std::string_view largest = "17976931348623157";
  // Both digit strings start at the same power of ten, so comparing them as text compares the
  // values: 1.8E308 is larger at its second digit.
  return std::string_view(figure.digits).substr(0, largest.size()) > largest;
}

}  // namespace

TypedNumber readTypedNumber(std::string_view text) {
  // A return before readsOn is set means the text cannot become a number; sent may then hold only
  // its beginning. Empty text reads on but is not complete.
  TypedNumber read;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) read.sent += text[at++];

  // The whole part: digits, perhaps in groups of three after one kind of separator.
  std::size_t mantissaDigits = 0;
  char separator = 0;
  std::size_t groupDigits = 0;  // digits since the last separator (or since the start)
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (isDigit(c)) {
      // A fourth digit after a separator ends the reading, as in "1,0000".
      if (separator && groupDigits == 3) return read;
      read.sent += c;
      ++groupDigits;
      ++mantissaDigits;
      continue;
    }
    if (c != ',' && c != ' ') break;
    // The first separator needs one to three digits before it and fixes the kind for the rest:
    // "1234,000" fails at the comma and "1,000 000" at the blank.
    const bool startsGroup =
        separator ? (c == separator && groupDigits == 3) : (groupDigits >= 1 && groupDigits <= 3);
    if (!startsGroup) return read;
    separator = c;
    groupDigits = 0;
  }
  const bool groupsComplete = !separator || groupDigits == 3;
  if (separator && !groupsComplete) {
    if (at < text.size()) return read;  // nothing may follow a short group
    read.readsOn = true;
    read.unfinishedGroup = true;
    return read;
  }

  long mantissaDecimals = 0;
  if (at < text.size() && text[at] == '.') {
    read.sent += text[at++];
    for (; at < text.size() && isDigit(text[at]); ++at) {
      read.sent += text[at];
      ++mantissaDecimals;
      ++mantissaDigits;
    }
  }
  long exponent = 0;
  bool exponentComplete = true;
  if (at < text.size() && isExponentMark(text[at])) {
    // An exponent needs a digit before it, so "E5" and ".E5" are refused.
    if (mantissaDigits == 0) return read;
    read.sent += text[at++];
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negative = text[at] == '-';
      read.sent += text[at++];
    }
    // Until a digit follows, "1E" and "1E-" read on without being complete.
    exponentComplete = false;
    for (; at < text.size() && isDigit(text[at]); ++at) {
      read.sent += text[at];
      // The cap keeps a long run of exponent digits from overflowing the long; it is still far
      // beyond the range of a double.
      exponent = std::min(100000L, exponent * 10 + (text[at] - '0'));
      exponentComplete = true;
    }
    if (negative) exponent = -exponent;
  }
  const bool numberComplete = mantissaDigits > 0 && exponentComplete;
  if (at < text.size() && text[at] == '%') {
    // A percent sign needs a finished number before it and must be the last character; it is not
    // copied into sent.
    if (!numberComplete) return read;
    ++at;
  }
  if (at != text.size()) return read;
  read.readsOn = true;
  read.complete = numberComplete;
  // The exponent moves the point: 1.5E-2 has 1 + 2 = 3 decimals, 1.25E1 has 2 - 1 = 1, and 1.5E6
  // has none rather than a negative count.
  read.decimals = std::max(0L, mantissaDecimals - exponent);
  return read;
}

std::optional<std::string> whyRefused(std::string_view field, const screens::NumberField& picture,
                                      std::string_view held, std::string_view before, std::string_view after,
                                      char typed) {
  const TypedNumber read = readTypedNumber(after);
  const bool letter = std::isalpha(static_cast<unsigned char>(typed)) != 0;
  // This comes before the reading is judged, because "6." would read on as a number.
  if (typed == '.' && picture.decimals == 0) return std::string(kWholeNumbers);
  // The order of these checks picks the message. Typing a point after "6,5" meets the unfinished
  // group first and advises a point for decimals, while a digit after "1,000" gets the rule of
  // three digits.
  if (!read.readsOn) {
    if (letter && !isExponentMark(typed)) return std::string(kNumbersOnly);
    if (before.find('%') != std::string_view::npos) return std::string(kPercentLast);
    const TypedNumber was = readTypedNumber(before);
    if (was.unfinishedGroup || typed == ',') return std::string(typed == ' ' ? kBlankGroups : kUsePoint);
    if (isDigit(typed) && before.find_first_of(", ") != std::string_view::npos)
      return std::string(kGroupOfThree);
    if (typed == ' ') return std::string(kBlankGroups);
    if (typed == '.')
      return std::string(before.find('.') != std::string_view::npos ? kOnePoint : kNumbersOnly);
    if (typed == '+' || typed == '-') return std::string(kSignAtStart);
    if (typed == '%') return std::string(kPercentLast);
    if (isExponentMark(typed)) return std::string(kExponentAfterDigits);
    return std::string(kNumbersOnly);
  }
  // With a picture of 2 decimals and a held 0.3333, four stay allowed. An exponent counts too:
  // typing 2 after "1.5E-" makes 3 decimals, which a picture of 2 refuses unless the held text had
  // as many.
  const long allowed = std::max({static_cast<long>(picture.decimals), readTypedNumber(before).decimals,
                                 readTypedNumber(held).decimals});
  if (read.decimals > allowed) {
    if (picture.decimals == 0) return std::string(kWholeNumbers);
    return "AT MOST " + std::to_string(picture.decimals) +
           (picture.decimals == 1 ? " DECIMAL" : " DECIMALS") + " HERE";
  }
  // Only a complete number has a size to judge: "1E30" passes, and a further 9 makes 1E309, which
  // is refused.
  if (read.complete && tooLarge(read.sent)) {
    return std::string(field) + " CANNOT HOLD A NUMBER THIS LARGE (AT MOST 1.79E308)";
  }
  return std::nullopt;
}

std::optional<std::string> whyUnfinished(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const TypedNumber read = readTypedNumber(text);
  if (read.complete) return std::nullopt;
  // The separator decides the advice: "6,5" is told to use a point, "6 5" what a blank is for.
  if (read.unfinishedGroup)
    return std::string(text.find(',') != std::string_view::npos ? kUsePoint : kBlankGroups);
  return std::string(kUnfinished);
}

}  // namespace koba::engine
