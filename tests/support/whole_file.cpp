/*
 * Reads a file's bytes through its stream buffer into a string, without line-end conversion.
 */
#include "tests/support/whole_file.hpp"

#include <fstream>
#include <sstream>

namespace koba::testing {

std::string readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace koba::testing
