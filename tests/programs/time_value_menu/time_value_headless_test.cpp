// Each ZZZKOBA1 calculator in the real screen engine, without a terminal:
// koba --headless plays headless/<name>.keys (from the main menu's item 1 to
// the calculator, a worked case computed and printed, Esc back to the main
// menu), and its screen dumps, the printed report and the exit status are
// compared whole with headless/<name>.screens. KOBA_APPROVE=1 re-approves.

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

const std::filesystem::path kHeadlessDir = KOBA_TIME_VALUE_HEADLESS_DIR;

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

TEST(TimeValueHeadless, EachCalculatorFromTheMainMenuAndBack) {
  for (const char* name : {"fv", "pv", "fvoa", "fvad", "pvoa", "pvad", "sfoa", "sfad", "amor", "yld3", "pmt1",
                           "pmt2", "pmt3", "fvue", "pvue"}) {
    SCOPED_TRACE(name);
    TempDirectory dir;
    const auto printer = dir.path() / "printed.txt";
    const KobaResult result = runKoba(KobaLaunch{
        .arguments = {"--headless", (kHeadlessDir / (std::string(name) + ".keys")).string()},
        .environment = {{"KOBA_PRINTER", printer.string()}},
        .workingDirectory = dir.path(),
        .executable = {},
    });
    const std::string actual = result.out + "--- printed ---\n" + withoutCarriageReturns(readWhole(printer)) +
                               "--- exit status " + std::to_string(result.exitCode) + " ---\n";
    EXPECT_EQ(result.exitCode, 0);
    const auto approved = kHeadlessDir / (std::string(name) + ".screens");
    const char* approve = std::getenv("KOBA_APPROVE");
    if (approve && std::string(approve) == "1") {
      std::ofstream(approved, std::ios::binary) << actual;
      continue;
    }
    EXPECT_EQ(actual, readWhole(approved)) << "differs from " << approved << "; KOBA_APPROVE=1 re-approves";
  }
}

}  // namespace
}  // namespace koba::testing
