/*
 * Answers from a fixed list of names alone, without looking at the disk. suiteProgramName matches
 * a name in capitals or small letters and returns the list's spelling. suiteProgramList joins the
 * same list in its order.
 */
#include "engine/host/program_lookup.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace koba::host {
namespace {

constexpr std::array<std::string_view, 8> kSuitePrograms{"KOBAMENU", "ZZZKOBA1", "RETCALC", "CALLPUT",
                                                         "BONDRATE", "DURCALC",  "GEOMEAN", "ZZZKOBA2"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // toupper takes only unsigned char values and EOF, so a negative char is converted
           // first.
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::string> suiteProgramName(std::string_view name) {
  for (const auto program : kSuitePrograms) {
    if (sameIgnoringCase(program, name)) return std::string(program);
  }
  return std::nullopt;
}

std::string suiteProgramList() {
  std::string list;
  for (const auto program : kSuitePrograms) {
    if (!list.empty()) list += ' ';
    list += program;
  }
  return list;
}

}  // namespace koba::host
