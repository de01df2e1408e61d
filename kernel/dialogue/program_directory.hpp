#pragma once
// The programs of the suite live in one directory: the running program finds
// the others (and the screen engine) beside its own executable.

#include <filesystem>
#include <optional>
#include <string_view>

namespace koba {

std::filesystem::path ownExecutableDirectory();

// The executable named `name` in `directory`, matched without regard to case.
std::optional<std::filesystem::path> findProgram(const std::filesystem::path& directory,
                                                 std::string_view name);

}  // namespace koba
