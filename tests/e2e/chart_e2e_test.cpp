// F6 in a real terminal (tmux): BONDRATE's chart in Braille under a UTF-8
// locale and in plain characters under LANG=C, at 80x24 and across a larger
// window, and Esc back to the form as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/e2e/terminal_screen.hpp"
#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

// The widest line of the screen, in characters (a Braille cell is one).
std::size_t widestLine(const std::string& screen) {
  std::istringstream lines(screen);
  std::size_t widest = 0;
  for (std::string line; std::getline(lines, line);) {
    std::size_t characters = 0;
    // Counts every byte except UTF-8 continuation bytes, which have the form 10xxxxxx. The Braille
    // cell E2 A0 81 therefore adds one, not three.
    for (unsigned char c : line) characters += (c & 0xC0) != 0x80;
    widest = std::max(widest, characters);
  }
  return widest;
}

// Returns right after the last Enter without waiting for the result, so each test waits for the F6
// caption before it goes on.
void computeBond(TmuxSession& session, const std::string& locale) {
  // The locale is set for this one command only, and the semicolon makes the shell echo the status
  // however koba ended.
  session.type("LC_ALL=" + locale + " KOBA_PRINTER=printed.txt " + std::string(KOBA_BIN_DIR) +
               "/koba BONDRATE; echo KOBA-EXIT=$?");
  session.keys("Enter");
  // The entries are typed only once the form's title is up, so that they go to the form.
  session.waitFor(shows("Y I E L D   T O   M A T U R I T Y"));
  for (const char* entry : {"8", "950", "1000", "10", "0", "S"}) {
    session.type(entry);
    session.keys("Enter");
  }
}

TEST(ChartInTerminal, BrailleAcrossALargerWindowAndBackToTheForm) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDirectory dir;
  TmuxSession session(120, 40, dir.path().string());
  computeBond(session, "C.UTF-8");
  std::string screen = session.waitFor(shows("F6 Chart"));
  ASSERT_NE(screen.find("8.761"), std::string::npos) << screen;

  session.keys("F6");
  // The chart's caption repeats the price entered, 950, and the yield that the form showed, so
  // this also ties the chart to that calculation.
  screen = session.waitFor(shows("yield found 950.000 at 8.761"));
  ASSERT_NE(screen.find("yield found 950.000 at 8.761"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\u25c6"), std::string::npos) << "the mark's diamond\n" << screen;
  // The diamond is encoded E2 97 86, so it cannot satisfy this check by itself.
  EXPECT_NE(screen.find("\xe2\xa0"), std::string::npos) << "Braille dots (U+2800 to U+283F)\n" << screen;
  // The window has 120 columns; a chart drawn for 80 would fail here.
  EXPECT_GT(widestLine(screen), 100u) << "the chart uses the window\n" << screen;

  session.keys("Escape");
  // Waits for the caption to go, since that is what tells the chart from the form.
  screen = session.waitFor([](const std::string& s) { return s.find("yield found") == std::string::npos; });
  EXPECT_NE(screen.find("Y I E L D   T O   M A T U R I T Y"), std::string::npos) << screen;
  EXPECT_NE(screen.find("8.761"), std::string::npos) << "the form as it was\n" << screen;
  session.keys("Escape");
  session.waitFor(shows("M A I N   M E N U"));
  session.keys("Escape");
  screen = session.waitFor(shows("KOBA-EXIT="));
  EXPECT_NE(screen.find("KOBA-EXIT=0"), std::string::npos) << screen;
}

TEST(ChartInTerminal, PlainCharactersUnderLangCAt80x24) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDirectory dir;
  TmuxSession session(80, 24, dir.path().string());
  computeBond(session, "C");
  session.waitFor(shows("F6 Chart"));
  session.keys("F6");
  // Under LANG=C the mark is an @ in front of the caption, so waiting for both together covers the
  // mark as well.
  const std::string screen = session.waitFor(shows("@ yield found 950.000 at 8.761"));
  ASSERT_NE(screen.find("@ yield found 950.000 at 8.761"), std::string::npos) << screen;
  // E2 is the first byte of both the diamond and the Braille cells, so its absence rules out both
  // glyphs that the UTF-8 test looks for.
  EXPECT_EQ(screen.find("\xe2"), std::string::npos) << "nothing beyond ASCII\n" << screen;
  EXPECT_NE(screen.find("**** Price"), std::string::npos) << screen;
  session.keys("Escape");
  // The chart must be gone before the next Escape, which is meant for the form and leads to the
  // main menu.
  session.waitFor([](const std::string& s) { return s.find("yield found") == std::string::npos; });
  session.keys("Escape");
  session.waitFor(shows("M A I N   M E N U"));
  session.keys("Escape");
  EXPECT_NE(session.waitFor(shows("KOBA-EXIT=")).find("KOBA-EXIT=0"), std::string::npos);
}

}  // namespace
}  // namespace koba::testing
