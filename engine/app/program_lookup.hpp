#pragma once
// The programs koba starts: one of the eight of the suite, found without
// regard to case in the directory of koba's own executable (or another one
// named for development).

#include <filesystem>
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

// The directory koba's executable lies in (/proc/self/exe resolved).
std::filesystem::path ownExecutableDirectory();

// The file of that name in the directory, matched without regard to case.
std::optional<std::filesystem::path> findExecutable(const std::filesystem::path& directory,
                                                    std::string_view name);

}  // namespace koba::host
