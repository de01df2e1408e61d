// The screen-library loader fed arbitrary library text: it loads, or throws one
// LibraryError "file:line: what" (or "file: what" for the file itself); never
// a crash, a hang or memory beyond the screen's worth. The text is written to
// a file of its own in a fresh directory, where its includes are looked for.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/screens/library_loader.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

// "path:line: what" or "path: what", with a path, a reason and no NUL.
bool isFaultText(std::string_view text) {
  const auto colonBlank = text.find(": ");
  return colonBlank != std::string_view::npos && colonBlank > 0 && colonBlank + 2 < text.size() &&
         text.find('\0') == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const koba::testing::TempDirectory scratch;
  const auto file = scratch.path() / "FUZZ.LBR";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    const koba::screens::ScreenLibrary library = koba::screens::loadScreenLibrary(file);
    (void)library;
  } catch (const koba::screens::LibraryError& error) {
    require(isFaultText(error.what()));
  }
  return 0;
}
