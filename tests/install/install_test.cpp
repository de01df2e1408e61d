// An installed suite finds its own parts: koba in bin/ starts KOBAMENU from
// libexec/koba with the screens of share/koba, and a hand-over finds the next
// program there too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/shell_output.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

using koba::testing::shellOutput;

TEST(Install, TheInstalledSuiteRunsAndHandsOver) {
  // A directory of its own: test runs of other build trees may install at the same time.
  const koba::testing::TempDirectory installed;
  const auto prefix = installed.path() / "koba-install";
  const auto install = shellOutput(std::string(KOBA_CMAKE_COMMAND) + " --install " + KOBA_BUILD_DIR +
                                   " --prefix " + prefix.string() + " 2>&1");
  ASSERT_TRUE(install.exitedWith(0)) << install.text;

  const auto script = prefix / "keys.txt";
  std::ofstream(script) << "dump\ntype 10\nkey Enter\ndump\nkey Esc\ndump\nkey Esc\nkey Esc\n";
  // Run from elsewhere, with the source tree out of reach, so only the installed screens can serve.
  const auto run = shellOutput(
      "cd " + installed.path().string() + " && env -u KOBA_SOURCE_DIR " + (prefix / "bin" / "koba").string() +
      " --printer " + (prefix / "reports.prn").string() + " --headless " + script.string() + " 2>&1");
  const std::string& screens = run.text;
  EXPECT_TRUE(run.exitedWith(0)) << screens;
  const auto mainMenu = screens.find("M A I N   M E N U");
  const auto bondForm = screens.find("Y I E L D   T O   M A T U R I T Y");
  ASSERT_NE(mainMenu, std::string::npos) << screens;
  ASSERT_NE(bondForm, std::string::npos) << screens;
  EXPECT_NE(screens.find("M A I N   M E N U", bondForm), std::string::npos) << "back to the main menu\n"
                                                                            << screens;
}

}  // namespace
