// A program of the suite started straight in a terminal writes no protocol
// bytes onto it: it restarts itself under the screen engine found beside it,
// or, with no engine there, says how to start it and ends.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

auto shows(const std::string& text) {
  return [text](const std::string& screen) { return screen.find(text) != std::string::npos; };
}

TEST(DirectStart, AProgramStartedInATerminalRunsUnderTheEngine) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDirectory dir;
  TmuxSession session(100, 30, dir.path().string());
  session.type(std::string(KOBA_BIN_DIR) + "/BONDRATE; echo DIRECT-EXIT=$?");
  session.keys("Enter");
  std::string screen = session.waitFor(shows("Y I E L D   T O   M A T U R I T Y"));
  ASSERT_NE(screen.find("Y I E L D   T O   M A T U R I T Y"), std::string::npos) << screen;

  // ESC hands over to the main menu inside the same engine; ESC there ends the run.
  session.keys("Escape");
  screen = session.waitFor(shows("M A I N   M E N U"));
  ASSERT_NE(screen.find("M A I N   M E N U"), std::string::npos) << screen;
  session.keys("Escape");
  screen = session.waitFor(shows("\nDIRECT-EXIT="));  // the shell's line, not the typed command
  EXPECT_NE(screen.find("DIRECT-EXIT=0"), std::string::npos) << screen;
}

TEST(DirectStart, WithoutAnEngineBesideItTheProgramSaysHowToStartIt) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDirectory dir;
  std::filesystem::copy_file(std::filesystem::path(KOBA_BIN_DIR) / "KOBAMENU", dir.path() / "KOBAMENU");
  TmuxSession session(100, 30, dir.path().string());
  session.type("./KOBAMENU; echo DIRECT-EXIT=$?");
  session.keys("Enter");
  const std::string screen = session.waitFor(shows("\nDIRECT-EXIT="));  // the shell's line, not the typed command
  EXPECT_NE(screen.find("start it with `koba KOBAMENU`"), std::string::npos) << screen;
  EXPECT_NE(screen.find("DIRECT-EXIT=1"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("MEMO"), std::string::npos) << "protocol bytes reached the terminal\n" << screen;
}

}  // namespace
}  // namespace koba::testing
