#pragma once
// Every occurrence of one text replaced by another, left to right; what a
// replacement writes is not searched again. For the parts of a run's output
// that differ from run to run (its directory, CR LF line ends).

#include <string>

namespace koba::testing {

inline std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace koba::testing
