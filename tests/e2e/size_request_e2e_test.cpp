// A terminal smaller than 80x24 gets the request to enlarge it, which says
// how to leave; Esc, q and Ctrl-C leave there with the program ended and the
// terminal restored, and once enlarged the terminal shows the screen.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/terminal_screen.hpp"
#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

// The 79 columns are one short of the 80 that koba asks for, while the 24 rows are enough, so
// width alone brings up the request. Each key ends koba, so each case starts a session and a
// directory of its own.
TEST(SizeRequest, EscQAndCtrlCLeaveCleanly) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    const char* key;  // tmux key name
    const char* exitLine;
    const char* note;  // koba's last word
  };
  // 130 is the shell's 128 plus 2, the number of SIGINT. Esc and q count as an ordinary end with
  // status 0.
  const Case cases[] = {
      {"Escape", "KOBA-EXIT=0", "koba: left at the request for a larger terminal; KOBAMENU was ended"},
      {"q", "KOBA-EXIT=0", "koba: left at the request for a larger terminal; KOBAMENU was ended"},
      {"C-c", "KOBA-EXIT=130", "SIGINT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TempDirectory dir;
    TmuxSession session(79, 24, dir.path().string());
    session.type(std::string(KOBA_BIN_DIR) + "/koba" + kAfterRun);
    session.keys("Enter");
    // The same condition is waited for and then asserted, because waitFor also returns when its
    // time is up. It asks for both texts, so the key is not sent to a half-drawn request.
    const auto request = [](const std::string& s) {
      return contains(s, "this one has 79 columns and 24 rows.") && contains(s, "press Esc or q to leave");
    };
    std::string screen = session.waitFor(request);
    ASSERT_TRUE(request(screen)) << screen;
    EXPECT_TRUE(contains(screen, "koba needs a terminal of at least 80 columns and 24 rows;")) << screen;

    session.keys(c.key);
    screen = session.waitFor(afterRunShown);
    EXPECT_TRUE(hasLineStartingWith(screen, c.exitLine)) << screen;
    EXPECT_TRUE(contains(screen, c.note)) << screen;
    EXPECT_TRUE(terminalRestored(screen)) << "the terminal is not restored\n" << screen;
  }
}

TEST(SizeRequest, EnlargedToEightyByTwentyFourTheScreenComes) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDirectory dir;
  // Here the height is one row short and the width just enough. The resize below goes to exactly
  // 80x24, which shows that the smallest size is itself accepted.
  TmuxSession session(80, 23, dir.path().string());
  session.type(std::string(KOBA_BIN_DIR) + "/koba" + kAfterRun);
  session.keys("Enter");
  std::string screen =
      session.waitFor([](const std::string& s) { return contains(s, "80 columns and 23 rows."); });
  ASSERT_TRUE(contains(screen, "80 columns and 23 rows.")) << screen;

  session.resize(80, 24);
  // The key help must stand on the last line that is not blank, so the menu is drawn to its foot
  // before leaveSuite sends its first Esc.
  const auto mainMenu = [](const std::string& s) {
    return contains(s, "M A I N   M E N U") && contains(lastLine(s), "Esc Quit");
  };
  screen = session.waitFor(mainMenu);
  ASSERT_TRUE(mainMenu(screen)) << screen;
  session.leaveSuite();
  screen = session.waitFor(afterRunShown);
  EXPECT_TRUE(hasLineStartingWith(screen, "KOBA-EXIT=0")) << screen;
  EXPECT_TRUE(terminalRestored(screen)) << screen;
}

}  // namespace
}  // namespace koba::testing
