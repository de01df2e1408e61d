// Keys typed ahead in a real terminal: those typed before an ERROR appeared
// are dropped, so they never fill the fields the dialogue goes on to ask.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/e2e/terminal_screen.hpp"
#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

std::string lineWith(const std::string& screen, const std::string& text) {
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    if (contains(line, text)) return line;
  }
  return {};
}

TEST(TypeAhead, KeysTypedBeforeAnErrorAreDropped) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  TempDirectory dir;
  TmuxSession session(80, 25, dir.path().string());
  session.type(std::string(KOBA_BIN_DIR) + "/koba ZZZKOBA1");
  session.keys("Enter");
  std::string screen = session.waitFor(shows("Growth rate of a present value"));
  ASSERT_TRUE(contains(screen, "Growth rate of a present value")) << screen;

  // In one burst, before the form is even shown: item 10, M 12 and YRS 10
  // (N = 120, refused), then a PV and an FV meant for the fields after YRS.
  session.type("1012\r10\r1000\r2000\r");
  screen = session.waitFor(shows("CANNOT BE GREATER THAN 72"));
  ASSERT_TRUE(contains(screen, "CANNOT BE GREATER THAN 72")) << screen;

  // A key typed after the ERROR is taken: M, asked again, shows it.
  session.type("6");
  screen = session.waitFor([](const std::string& s) { return !contains(s, "CANNOT BE GREATER THAN 72"); });
  EXPECT_TRUE(hasWord(lineWith(screen, "Periods per year"), "6")) << screen;
  EXPECT_TRUE(hasWord(lineWith(screen, "Number of years"), "10.000")) << screen;
  EXPECT_FALSE(contains(screen, "1000.00")) << "the PV typed ahead was spent on a field\n" << screen;
  EXPECT_FALSE(contains(screen, "2000")) << screen;
}

}  // namespace
}  // namespace koba::testing
