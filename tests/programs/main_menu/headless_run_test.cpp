// BONDRATE, DURCALC and GEOMEAN in the real screen engine: each reached from
// KOBAMENU's main menu, computed, printed and left back to the main menu by a
// headless key script. The screens koba writes at each dump, the printed
// report and the exit status are compared whole with an approved file;
// KOBA_APPROVE=1 writes this run's over it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "tests/support/approval.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace {

namespace fs = std::filesystem;

std::string withoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// Runs koba on the key script in a fresh directory that also takes the printer file.
std::string headlessRun(const std::string& program) {
  const koba::testing::TempDirectory temporary;
  const fs::path& dir = temporary.path();
  const fs::path keys = fs::path(KOBA_TEST_HEADLESS_DIR) / (program + ".keys");
  // koba's standard error names the printer file's path, which differs from run to run.
  const std::string command = "cd '" + dir.string() + "' && KOBA_PRINTER=printed.txt timeout 60 '" +
                              KOBA_BIN_DIR + "/koba' --headless '" + keys.string() + "' 2>/dev/null";
  std::string screens;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "popen failed";
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) screens.append(buffer, got);
  const int status = ::pclose(pipe);
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::string printed = withoutCarriageReturns(koba::testing::readWholeFile(dir / "printed.txt"));
  return screens + "=== printed ===\n" + printed + "=== exit " + std::to_string(exitStatus) + " ===\n";
}

TEST(HeadlessRun, EachOneFormProgramFromTheMainMenuAndBack) {
  const struct {
    const char* program;
    const char* golden;
  } cases[] = {
      {"bondrate", "BONDRATE/headless_from_main_menu.screens"},
      {"durcalc", "DURCALC/headless_from_main_menu.screens"},
      {"geomean", "GEOMEAN/headless_from_main_menu.screens"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const std::string actual = headlessRun(c.program);
    const fs::path golden = fs::path(KOBA_TEST_SOURCE_DIR) / "tests" / "golden" / c.golden;
    EXPECT_EQ(koba::testing::checkApproved(golden, actual), "");
  }
}

}  // namespace
