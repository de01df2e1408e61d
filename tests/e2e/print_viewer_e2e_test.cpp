// Printing in a real terminal (tmux): F9 prints and the message line notes
// it, F2 opens the reports printed so far over the form, PgDn scrolls them,
// Esc leaves; F1 opens the form's help and Esc leaves it; the run ends with
// the terminal as it was and koba's line saying where the reports went.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/terminal_screen.hpp"
#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

TEST(PrintViewerInTerminal, NoteViewerScrollHelpAndTheTerminalRestored) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDirectory dir;
  TmuxSession session(100, 30, dir.path().string());
  session.type("KOBA_PRINTER=printed.txt " + std::string(KOBA_BIN_DIR) + "/koba BONDRATE" + kAfterRun);
  session.keys("Enter");
  std::string screen = session.waitFor(shows("Y I E L D   T O   M A T U R I T Y"));
  ASSERT_NE(screen.find("Y I E L D   T O   M A T U R I T Y"), std::string::npos) << screen;

  session.type("8");
  session.keys("Enter");
  session.type("950");
  session.keys("Enter");
  session.type("1000");
  session.keys("Enter");
  session.type("10");
  session.keys("Enter");
  session.type("0");
  session.keys("Enter");
  session.type("S");
  session.keys("Enter");
  screen = session.waitFor(shows("8.761"));
  ASSERT_NE(screen.find("8.761"), std::string::npos) << screen;

  session.keys("F9");
  screen = session.waitFor(shows("REPORT PRINTED: 17 LINES TO printed.txt"));
  ASSERT_NE(screen.find("REPORT PRINTED: 17 LINES TO printed.txt"), std::string::npos) << screen;
  EXPECT_NE(screen.find("F2 Reports"), std::string::npos) << "the key help names the viewer\n" << screen;

  // A second report, so that the viewer has more than a boxful to scroll.
  session.keys("F9");
  session.keys("F2");
  screen = session.waitFor(shows("=== Report 2 of 2"));
  ASSERT_NE(screen.find("lines 1-19 of 36"), std::string::npos) << screen;
  session.keys("NPage");
  screen = session.waitFor(shows("lines 18-36 of 36"));
  ASSERT_NE(screen.find("=== Report 1 of 2"), std::string::npos) << screen;

  session.keys("Escape");
  screen = session.waitFor([](const std::string& s) { return s.find("of 36") == std::string::npos; });
  EXPECT_NE(screen.find("Y I E L D   T O   M A T U R I T Y"), std::string::npos) << screen;

  session.keys("F1");
  screen = session.waitFor(shows("Help: Bond yield to maturity"));
  ASSERT_NE(screen.find("YIELD TO MATURITY: the return a bond earns"), std::string::npos) << screen;
  session.keys("Escape");
  screen = session.waitFor(
      [](const std::string& s) { return s.find("Help: Bond yield to maturity") == std::string::npos; });
  EXPECT_NE(screen.find("8.761"), std::string::npos) << "the form as it was\n" << screen;

  // Esc hands over to the main menu, Esc there asks and a second Esc ends the run.
  session.keys("Escape");
  screen = session.waitFor(shows("M A I N   M E N U"));
  ASSERT_NE(screen.find("M A I N   M E N U"), std::string::npos) << screen;
  session.leaveSuite();
  screen = session.waitFor(afterRunShown);
  EXPECT_NE(screen.find("koba: 2 reports appended to printed.txt"), std::string::npos) << screen;
  EXPECT_NE(screen.find("KOBA-EXIT=0"), std::string::npos) << screen;
  EXPECT_TRUE(terminalRestored(screen)) << "the terminal is not restored\n" << screen;
}

}  // namespace
}  // namespace koba::testing
