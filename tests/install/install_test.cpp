// An installed suite finds its own parts: koba in bin/ starts KOBAMENU from
// libexec/koba with the screens of share/koba, and a hand-over finds the next
// program there too.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/temp_directory.hpp"

namespace {

std::string output(const std::string& command, int& status) {
  std::string text;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buffer{};
  for (std::size_t n; pipe && (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) text.append(buffer.data(), n);
  status = pipe ? ::pclose(pipe) : -1;
  return text;
}

TEST(Install, TheInstalledSuiteRunsAndHandsOver) {
  // A directory of its own: test runs of other build trees may install at the same time.
  const koba::testing::TempDirectory installed;
  const auto prefix = installed.path() / "koba-install";
  int status = 0;
  const std::string log = output(std::string(KOBA_CMAKE_COMMAND) + " --install " + KOBA_BUILD_DIR + " --prefix " +
                                     prefix.string() + " 2>&1",
                                 status);
  ASSERT_EQ(status, 0) << log;

  const auto script = prefix / "keys.txt";
  std::ofstream(script) << "dump\ntype 10\nkey Enter\ndump\nkey Esc\ndump\nkey Esc\n";
  // Run from elsewhere, with the source tree out of reach, so only the installed screens can serve.
  const std::string screens = output("cd " + installed.path().string() + " && env -u KOBA_SOURCE_DIR " +
                                         (prefix / "bin" / "koba").string() + " --printer " +
                                         (prefix / "reports.prn").string() + " --headless " + script.string() + " 2>&1",
                                     status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << screens;
  const auto mainMenu = screens.find("M A I N   M E N U");
  const auto bondForm = screens.find("Y I E L D   T O   M A T U R I T Y");
  ASSERT_NE(mainMenu, std::string::npos) << screens;
  ASSERT_NE(bondForm, std::string::npos) << screens;
  EXPECT_NE(screens.find("M A I N   M E N U", bondForm), std::string::npos) << "back to the main menu\n" << screens;
}

}  // namespace
