#pragma once
// The programs koba starts: one of the eight of the suite, found with
// findProgram (engine_contract/program_directory.hpp) in the directory of
// koba's own executable (or another one named for development).

#include <optional>
#include <string>
#include <string_view>

namespace koba::host {

inline constexpr std::string_view kFirstProgram = "KOBAMENU";

// The suite's spelling of a program name ("retcalc" -> "RETCALC"), or
// nothing for a name outside the suite.
std::optional<std::string> suiteProgramName(std::string_view name);

// "KOBAMENU ZZZKOBA1 RETCALC ...", for messages.
std::string suiteProgramList();

}  // namespace koba::host
