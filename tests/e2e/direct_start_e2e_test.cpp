// A program of the suite started straight in a terminal writes no protocol
// bytes onto it: it restarts itself under the screen engine found beside it,
// or, with no engine there, says how to start it and ends.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/terminal_screen.hpp"
#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

// The typed command line splits its exit marker with an empty quote, so that
// "DIRECT-EXIT=" shows only once the shell has run the echo.
constexpr const char* kEchoExit = "; echo DIRECT-EXIT\"\"=$?";

// The shell's echo after the program ended; the typed command line holds the
// same words after its prompt, so only a line that starts with them counts.
bool exitShown(const std::string& screen) { return hasLineStartingWith(screen, "DIRECT-EXIT="); }

TEST(DirectStart, AProgramStartedInATerminalRunsUnderTheEngine) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDirectory dir;
  TmuxSession session(100, 30, dir.path().string());
  session.type(std::string(KOBA_BIN_DIR) + "/BONDRATE" + kEchoExit);
  session.keys("Enter");
  std::string screen = session.waitFor(shows("Y I E L D   T O   M A T U R I T Y"));
  ASSERT_NE(screen.find("Y I E L D   T O   M A T U R I T Y"), std::string::npos) << screen;

  // ESC hands over to the main menu inside the same engine; ESC there asks, a second ends the run.
  session.keys("Escape");
  screen = session.waitFor(shows("M A I N   M E N U"));
  ASSERT_NE(screen.find("M A I N   M E N U"), std::string::npos) << screen;
  session.leaveSuite();
  screen = session.waitFor(exitShown);
  EXPECT_TRUE(hasLineStartingWith(screen, "DIRECT-EXIT=0")) << screen;
}

TEST(DirectStart, WithoutAnEngineBesideItTheProgramSaysHowToStartIt) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDirectory dir;
  std::filesystem::copy_file(std::filesystem::path(KOBA_BIN_DIR) / "KOBAMENU", dir.path() / "KOBAMENU");
  TmuxSession session(100, 30, dir.path().string());
  session.type(std::string("./KOBAMENU") + kEchoExit);
  session.keys("Enter");
  const std::string screen = session.waitFor(exitShown);
  EXPECT_TRUE(contains(screen, "start it with `koba KOBAMENU`")) << screen;
  EXPECT_TRUE(hasLineStartingWith(screen, "DIRECT-EXIT=1")) << screen;
  EXPECT_EQ(screen.find("MEMO"), std::string::npos) << "protocol bytes reached the terminal\n" << screen;
}

}  // namespace
}  // namespace koba::testing
