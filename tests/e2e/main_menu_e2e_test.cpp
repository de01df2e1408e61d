// The suite in a real terminal (tmux), at the standard 80x24 and at 100x30:
// the main menu with its thirteen topics and key help, item 11 typed one
// digit at a time as a person types it, a form with its ERROR and key help
// both in view, Esc to leave, and the terminal left as it was.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/e2e/terminal_screen.hpp"
#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

const char* const kCaptions[] = {
    "Time value of money",
    "Risk and return statistics",
    "Two-asset portfolio risk",
    "Common stock valuation",
    "Beta and CAPM",
    "Rates of return",
    "Time-weighted rate of return",
    "Financial statement analysis",
    "Bond value and duration",
    "Bond yield to maturity",
    "Currency conversion (CONVERT)",
    "Option valuation",
    "Portfolio performance measures",
};

bool showsMainMenu(const std::string& screen) {
  for (const char* caption : kCaptions) {
    if (!contains(screen, caption)) return false;
  }
  return contains(screen, "Esc Quit");
}

// A line naming CONVERT other than its menu item: the program's error message.
bool showsConvertError(const std::string& screen) {
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    if (contains(line, "CONVERT") && !contains(line, "Currency conversion")) return true;
  }
  return false;
}

// A person's pause between two keys; what the test waits for is the screen.
void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

struct TerminalSize {
  int columns;
  int rows;
};

void PrintTo(const TerminalSize& size, std::ostream* out) { *out << size.columns << "x" << size.rows; }

class TerminalEndToEnd : public ::testing::TestWithParam<TerminalSize> {
 protected:
  void SetUp() override {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    if (!std::filesystem::exists(std::filesystem::path(KOBA_BIN_DIR) / "KOBAMENU")) {
      GTEST_SKIP() << "KOBAMENU is not built";
    }
  }

  // Starts koba with the arguments, then shows its exit status and the
  // terminal's modes once it ends.
  TmuxSession& start(const std::string& arguments) {
    session_.emplace(GetParam().columns, GetParam().rows, dir_.path().string());
    session_->type(std::string(KOBA_BIN_DIR) + "/koba " + arguments + kAfterRun);
    session_->keys("Enter");
    return *session_;
  }

  void expectEndedAndRestored(const std::string& screen) {
    EXPECT_TRUE(hasLineStartingWith(screen, "KOBA-EXIT=0")) << screen;
    EXPECT_TRUE(terminalRestored(screen)) << "the terminal is not restored\n" << screen;
  }

  TempDirectory dir_;
  std::optional<TmuxSession> session_;
};

TEST_P(TerminalEndToEnd, MainMenuItemElevenTypedOneDigitAtATime) {
  TmuxSession& session = start("");
  std::string screen = session.waitFor(showsMainMenu);
  ASSERT_TRUE(showsMainMenu(screen)) << screen;

  session.keys("1");
  screen = session.waitFor([](const std::string& s) { return contains(s, ">  1_ Time value of money"); });
  ASSERT_TRUE(contains(screen, ">  1_ Time value of money")) << "the digit waits in view\n" << screen;
  pause();
  // The Enter a person types right after the number confirms it: it must not
  // choose item 1 on the menu shown again. Down then moves the marker on that menu.
  session.keys("1");
  session.keys("Enter");
  screen = session.waitFor(showsConvertError);
  EXPECT_TRUE(showsConvertError(screen)) << "the second digit chooses item 11\n" << screen;
  EXPECT_TRUE(showsMainMenu(screen)) << "the main menu is shown again, its key help in view\n" << screen;
  pause();
  session.keys("Down");
  const auto secondItemMarked = [](const std::string& s) {
    return contains(s, ">  2. Risk and return statistics");
  };
  screen = session.waitFor(secondItemMarked);
  EXPECT_TRUE(secondItemMarked(screen)) << "still on the main menu\n" << screen;

  session.leaveSuite();
  screen = session.waitFor(afterRunShown);
  expectEndedAndRestored(screen);
  EXPECT_TRUE(contains(screen, "koba: no report was printed")) << screen;
}

TEST_P(TerminalEndToEnd, AFormShowsItsErrorAndItsKeyHelpTogether) {
  TmuxSession& session = start("GEOMEAN");
  const auto formShown = [](const std::string& s) {
    return contains(s, "T I M E - W E I G H T E D") && contains(s, "Esc Main menu");
  };
  std::string screen = session.waitFor(formShown);
  ASSERT_TRUE(formShown(screen)) << screen;

  session.type("13");
  session.keys("Enter");
  const std::string error = "N MUST BE A WHOLE NUMBER OF YEARS, 1 TO 12 ... CHECK YOUR ENTRIES.";
  screen = session.waitFor([&](const std::string& s) { return contains(s, error); });
  EXPECT_TRUE(contains(screen, error)) << screen;
  if (GetParam().rows > 24) {
    EXPECT_TRUE(formShown(screen)) << "the title and the key help stay in view\n" << screen;
    EXPECT_TRUE(contains(lastLine(screen), "Esc Main menu")) << screen;
  } else {
    EXPECT_TRUE(contains(screen, "T I M E - W E I G H T E D")) << screen;
    EXPECT_EQ(lastLine(screen), error + "  F1 Help  Esc")
        << "what fits beside it, two blanks apart at least\n"
        << screen;
  }

  session.keys("Escape");
  screen = session.waitFor(showsMainMenu);
  ASSERT_TRUE(showsMainMenu(screen)) << "Esc hands over to the main menu\n" << screen;
  session.leaveSuite();
  screen = session.waitFor(afterRunShown);
  expectEndedAndRestored(screen);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalEndToEnd,
                         ::testing::Values(TerminalSize{80, 24}, TerminalSize{100, 30}),
                         [](const auto& size) {
                           return std::to_string(size.param.columns) + "x" + std::to_string(size.param.rows);
                         });

std::string sourceDirectory() {
  const char* fromTest = std::getenv("KOBA_SOURCE_DIR");
  return fromTest ? fromTest : KOBA_SOURCE_DIR_PATH;
}

TEST(DevRun, StartsTheProgramNamed) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const auto dev = std::filesystem::path(sourceDirectory()) / "dev";
  if (!std::filesystem::exists(dev)) GTEST_SKIP() << "no dev script beside the sources";
  TempDirectory dir;
  TmuxSession session(80, 24, dir.path().string());
  session.type("KOBA_BUILD_DIR=" + std::string(KOBA_BUILD_DIR) + " " + dev.string() + " run ZZZKOBA2" +
               kAfterRun);
  session.keys("Enter");
  const auto riskMenu = [](const std::string& s) {
    return contains(s, "R I S K   A N D   R E T U R N") && contains(s, "Esc Leave menu");
  };
  // The first start may have to bring the build up to date.
  std::string screen = session.waitFor(riskMenu, std::chrono::seconds(300));
  ASSERT_TRUE(riskMenu(screen)) << screen;
  session.leaveSuite();
  screen = session.waitFor(afterRunShown);
  EXPECT_TRUE(hasLineStartingWith(screen, "KOBA-EXIT=0"))
      << "Esc on ZZZKOBA2's menu, asked twice, ends the run\n"
      << screen;
  EXPECT_TRUE(terminalRestored(screen)) << screen;
  EXPECT_NE(screen.find("koba: no report was printed"), std::string::npos) << screen;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "LPT1.PRN"))
      << "a printer file is made by the first report only";
}

}  // namespace
}  // namespace koba::testing
