#pragma once
// The one whole-file reader of the tests: a file's bytes as they are (CR LF
// line ends kept); a file that cannot be read gives an empty text.

#include <filesystem>
#include <string>

namespace koba::testing {

std::string readWholeFile(const std::filesystem::path& file);

}  // namespace koba::testing
