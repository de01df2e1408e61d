#pragma once
// The rule lines that close the reports; each calculator's report names its own.

#include <string>

namespace koba {

enum class SeparatorLine {
  Hyphens76,      // 76 hyphens
  Hyphens77,      // 77 hyphens
  HyphenBlank78,  // "- " 39 times: 78 characters, ending in a blank
  HyphenBlank77,  // "- " 38 times and a hyphen: 77 characters
};

std::string separatorText(SeparatorLine kind);

}  // namespace koba
