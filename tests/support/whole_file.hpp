#pragma once
// The one whole-file reader of the tests: a file's bytes as they are (CR LF
// line ends kept); a file that cannot be read gives an empty text.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace koba::testing {

inline std::string readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace koba::testing
