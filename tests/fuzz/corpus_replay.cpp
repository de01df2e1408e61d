// Runs a fuzz target once over every file in the directories it is given (its
// seeds and the inputs that once made it fail), so that a build without
// libFuzzer still runs them all as a test.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/whole_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  int inputs = 0;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[i], error)) {
      if (!entry.is_regular_file()) continue;
      const std::string bytes = koba::testing::readWholeFile(entry.path());
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++inputs;
    }
  }
  std::printf("%d inputs ran\n", inputs);
  return inputs > 0 ? 0 : 1;
}
