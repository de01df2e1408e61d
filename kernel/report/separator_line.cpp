/*
 * Makes each rule line from a count; the blank-separated ones are built in pairs, so 38 pairs and
 * a closing hyphen give 77 characters.
 */
#include "kernel/report/separator_line.hpp"

namespace koba {
namespace {

std::string hyphenBlanks(int pairs) {
  std::string text;
  for (int i = 0; i < pairs; ++i) text += "- ";
  return text;
}

}  // namespace

std::string separatorText(SeparatorLine kind) {
  switch (kind) {
    case SeparatorLine::Hyphens76: return std::string(76, '-');
    case SeparatorLine::Hyphens77: return std::string(77, '-');
    case SeparatorLine::HyphenBlank78: return hyphenBlanks(39);
    case SeparatorLine::HyphenBlank77: return hyphenBlanks(38) + "-";
  }
  // Reached only by a value outside the enumeration.
  return {};
}

}  // namespace koba
