#pragma once
// Approved texts: a test's whole output compared with a stored file, and the
// one way to re-approve a deliberate change: KOBA_APPROVE=1 writes this run's
// text over the stored one.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/support/whole_file.hpp"

namespace koba::testing {
namespace approval_detail {

inline std::string lineAt(const std::string& text, std::size_t number) {
  std::istringstream lines(text);
  std::string line;
  for (std::size_t at = 0; at <= number; ++at) {
    if (!std::getline(lines, line)) return "(end of text)";
  }
  return line;
}

inline std::size_t firstDifferentLine(const std::string& a, const std::string& b) {
  std::size_t line = 0;
  for (std::size_t at = 0; at < a.size() && at < b.size() && a[at] == b[at]; ++at) {
    if (a[at] == '\n') ++line;
  }
  return line;
}

}  // namespace approval_detail

inline bool approving() {
  const char* approve = std::getenv("KOBA_APPROVE");
  return approve && std::string_view(approve) == "1";
}

// Empty when the stored file holds `actual` (or after writing it under
// KOBA_APPROVE=1), else the first line that differs and this run's text.
inline std::string checkApproved(const std::filesystem::path& approved, const std::string& actual) {
  if (approving()) {
    std::ofstream(approved, std::ios::binary) << actual;
    return {};
  }
  if (!std::filesystem::exists(approved))
    return approved.string() + " is missing; KOBA_APPROVE=1 approves this run";
  const std::string stored = readWholeFile(approved);
  if (stored == actual) return {};
  const std::size_t line = approval_detail::firstDifferentLine(stored, actual);
  return approved.string() + ":" + std::to_string(line + 1) + ": expected\n  " +
         approval_detail::lineAt(stored, line) + "\nbut the run gave\n  " +
         approval_detail::lineAt(actual, line) + "\nwhole run (KOBA_APPROVE=1 re-approves):\n" + actual;
}

}  // namespace koba::testing
