#pragma once
// The programs of the suite and the screen engine live in one directory: each
// finds the others beside its own executable, by name without regard to case.

#include <filesystem>
#include <optional>
#include <string_view>

namespace koba {

std::filesystem::path ownExecutableDirectory();

// The executable named `name` in `directory`, matched without regard to case.
std::optional<std::filesystem::path> findProgram(const std::filesystem::path& directory,
                                                 std::string_view name);

}  // namespace koba
