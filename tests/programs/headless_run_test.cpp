// RETCALC and CALLPUT in the real screen engine, without a terminal: each
// reached from KOBAMENU's main menu by koba --headless playing
// headless/<name>.keys, every calculator used, a report printed, and left
// back to the main menu. The screen dumps, the printed reports and the exit
// status are compared whole with tests/golden/<PROGRAM>/headless_from_main_menu.screens;
// KOBA_APPROVE=1 writes this run's text over it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/koba_process.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

const std::filesystem::path kSourceDir = KOBA_TEST_SOURCE_DIR;

std::string readWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string withoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

TEST(ProgramsHeadless, EachMenuProgramFromTheMainMenuAndBack) {
  const struct {
    const char* keys;
    const char* golden;
  } cases[] = {
      {"retcalc.keys", "RETCALC/headless_from_main_menu.screens"},
      {"callput.keys", "CALLPUT/headless_from_main_menu.screens"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDirectory dir;
    const auto printer = dir.path() / "printed.txt";
    const KobaResult result = runKoba(KobaLaunch{
        .arguments = {"--headless", (kSourceDir / "tests/programs/headless" / c.keys).string()},
        .environment = {{"KOBA_PRINTER", printer.string()}},
        .workingDirectory = dir.path(),
        .executable = {},
    });
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string actual = result.out + "=== printed ===\n" + withoutCarriageReturns(readWhole(printer)) +
                               "=== exit " + std::to_string(result.exitCode) + " ===\n";
    const auto golden = kSourceDir / "tests/golden" / c.golden;
    const char* approve = std::getenv("KOBA_APPROVE");
    if (approve && std::string(approve) == "1") {
      std::ofstream(golden, std::ios::binary) << actual;
      continue;
    }
    EXPECT_EQ(actual, readWhole(golden)) << "differs from " << golden << "; KOBA_APPROVE=1 re-approves";
  }
}

}  // namespace
}  // namespace koba::testing
