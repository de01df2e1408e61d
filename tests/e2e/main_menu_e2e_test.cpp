// The suite in a real terminal (tmux): the main menu comes up with its
// thirteen topics, item 11 reports that CONVERT is not there, Esc ends the
// run, and the terminal is left as it was (canonical input, echo).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

const char* const kCaptions[] = {
    "Time value of money",          "Risk and return statistics",   "Two-asset portfolio risk",
    "Common stock valuation",       "Beta and CAPM",                "Rates of return",
    "Time-weighted rate of return", "Financial statement analysis", "Bond value and duration",
    "Bond yield to maturity",       "Currency conversion (CONVERT)", "Option valuation",
    "Portfolio performance measures",
};

bool showsAllCaptions(const std::string& screen) {
  for (const char* caption : kCaptions) {
    if (screen.find(caption) == std::string::npos) return false;
  }
  return true;
}

// A line naming CONVERT other than its menu item: the program's error message.
bool showsConvertError(const std::string& screen) {
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("CONVERT") != std::string::npos && line.find("Currency conversion") == std::string::npos) {
      return true;
    }
  }
  return false;
}

bool hasWord(const std::string& text, const std::string& word) {
  std::istringstream words(text);
  for (std::string w; words >> w;) {
    if (w == word) return true;
  }
  return false;
}

std::string sourceDirectory() {
  const char* fromTest = std::getenv("KOBA_SOURCE_DIR");
  return fromTest ? fromTest : KOBA_SOURCE_DIR_PATH;
}

TEST(TerminalEndToEnd, MainMenuConvertErrorAndTheTerminalRestored) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  if (!std::filesystem::exists(std::filesystem::path(KOBA_BIN_DIR) / "KOBAMENU")) {
    GTEST_SKIP() << "KOBAMENU is not built";
  }
  TempDirectory dir;
  const auto dev = std::filesystem::path(sourceDirectory()) / "dev";
  const std::string start = std::filesystem::exists(dev)
                                ? "KOBA_BUILD_DIR=" + std::string(KOBA_BUILD_DIR) + " " + dev.string() + " run"
                                : std::string(KOBA_BIN_DIR) + "/koba";
  TmuxSession session(100, 30, dir.path().string());
  session.type(start + "; echo KOBA-EXIT=$?; stty -a");
  session.keys("Enter");

  // The first start may have to bring the build up to date.
  std::string screen = session.waitFor(showsAllCaptions, std::chrono::seconds(300));
  ASSERT_TRUE(showsAllCaptions(screen)) << screen;

  session.type("11");
  screen = session.waitFor(showsConvertError);
  EXPECT_TRUE(showsConvertError(screen)) << screen;
  EXPECT_TRUE(showsAllCaptions(screen)) << "the main menu is shown again\n" << screen;

  session.keys("Escape");
  screen = session.waitFor([](const std::string& s) { return s.find("speed") != std::string::npos; });
  EXPECT_NE(screen.find("KOBA-EXIT=0"), std::string::npos) << screen;
  EXPECT_TRUE(hasWord(screen, "icanon") && hasWord(screen, "echo")) << "the terminal is not restored\n" << screen;
  EXPECT_NE(screen.find("koba: no report was printed"), std::string::npos) << screen;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "LPT1.PRN")) << "a printer file is made by the first report only";
}

}  // namespace
}  // namespace koba::testing
