// The bottom line and the keys at 80x24, one key at a time as a person types
// them: an ERROR beside its key help, the wait message gone with the result,
// an Enter typed after a pause on the screen that digits opened, Esc on the
// main menu asking first, the print note of a two-report print, the mouse on
// menu items and key captions, NO_COLOR.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/e2e/terminal_screen.hpp"
#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

const std::string kMainMenu = "M A I N   M E N U";

bool showsMainMenuHelp(const std::string& screen) {
  return contains(screen, kMainMenu) && contains(lastLine(screen), "Esc Quit");
}

// Row (from 1) and column (from 1) of the first line that holds the text, at
// the text's first character; nothing when no line does.
std::optional<std::pair<int, int>> placeOf(const std::string& screen, const std::string& text) {
  std::istringstream lines(screen);
  int row = 0;
  for (std::string line; std::getline(lines, line);) {
    ++row;
    if (const auto column = line.find(text); column != std::string::npos) {
      return std::pair{row, static_cast<int>(column) + 1};
    }
  }
  return std::nullopt;
}

class KeysAndLines : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    if (!std::filesystem::exists(std::filesystem::path(KOBA_BIN_DIR) / "KOBAMENU")) {
      GTEST_SKIP() << "KOBAMENU is not built";
    }
  }

  // koba at 80x24 with the arguments (and environment settings before it).
  TmuxSession& start(const std::string& arguments, const std::string& environment = "") {
    session_.emplace(80, 24, dir_.path().string());
    session_->type(environment + std::string(KOBA_BIN_DIR) + "/koba " + arguments + kAfterRun);
    session_->keys("Enter");
    return *session_;
  }

  // The characters one key at a time (koba keeps keys typed while a program is busy).
  void typeEach(const std::string& text) {
    for (char c : text) session_->type(std::string(1, c));
  }

  // koba started on RETCALC, its menu's item chosen by its digit, the form's text awaited.
  TmuxSession& startRetcalcItem(const std::string& item, const std::string& formText) {
    TmuxSession& session = start("RETCALC");
    session.waitFor(shows("R A T E S   O F   R E T U R N"));
    session.type(item);
    const std::string screen = session.waitFor(shows(formText));
    EXPECT_TRUE(contains(screen, formText)) << screen;
    return session;
  }

  void expectEndedWithStatusZero() {
    const std::string screen = session_->waitFor(afterRunShown);
    EXPECT_TRUE(hasLineStartingWith(screen, "KOBA-EXIT=0")) << screen;
    EXPECT_TRUE(terminalRestored(screen)) << screen;
  }

  TempDirectory dir_;
  std::optional<TmuxSession> session_;
};

TEST_F(KeysAndLines, AnErrorOnThePortfolioFormLeavesTwoBlanksBeforeItsKeysAndShowsF1) {
  TmuxSession& session = start("");
  ASSERT_TRUE(showsMainMenuHelp(session.waitFor(showsMainMenuHelp)));
  session.type("3");
  std::string screen = session.waitFor(shows("P O R T F O L I O   S T A N D A R D"));
  ASSERT_TRUE(contains(screen, "P O R T F O L I O   S T A N D A R D")) << screen;
  for (const char* entry : {"60", "20", "30"}) {
    typeEach(entry);
    session.keys("Enter");
  }
  const std::string error = "WEIGHTS DO NOT TOTAL 100% ...CORRECT YOUR ERROR, PLEASE";
  screen = session.waitFor(shows(error));
  EXPECT_EQ(lastLine(screen), error + "   F1 Help  Esc Main menu") << screen;

  session.keys("Escape");
  ASSERT_TRUE(showsMainMenuHelp(session.waitFor(showsMainMenuHelp)));
  session.leaveSuite();
  expectEndedWithStatusZero();
}

TEST_F(KeysAndLines, TheWaitMessageIsGoneOnceTheResultShows) {
  TmuxSession& session = startRetcalcItem("3", "GROWTH RATE");
  std::string screen;
  for (const char* entry : {"1", "10", "1000", "2000"}) {
    typeEach(entry);
    session.keys("Enter");
  }
  // The result, and the entry after it under way: its key help is back.
  const auto resultShown = [](const std::string& s) {
    return contains(s, "7.177") && contains(lastLine(s), "F3 Compute");
  };
  screen = session.waitFor(resultShown);
  ASSERT_TRUE(resultShown(screen)) << screen;
  EXPECT_FALSE(contains(screen, "PLEASE WAIT")) << screen;
}

TEST_F(KeysAndLines, AnEnterAfterAPauseActsOnTheScreenTheDigitsOpened) {
  TmuxSession& session = start("");
  ASSERT_TRUE(showsMainMenuHelp(session.waitFor(showsMainMenuHelp)));
  session.type("1");
  session.waitFor(shows(">  1_ Time value of money"));
  session.type("2");
  const std::string optionMenu = "O P T I O N   V A L U A T I O N";
  std::string screen = session.waitFor(shows(optionMenu));
  ASSERT_TRUE(contains(screen, optionMenu)) << screen;
  // A person reads the menu before pressing Enter: the pause is the behaviour.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  session.keys("Enter");
  const std::string blackScholes = "B L A C K - S C H O L E S";
  screen = session.waitFor(shows(blackScholes));
  EXPECT_TRUE(contains(screen, blackScholes)) << "Enter chooses item 1 of CALLPUT's menu\n" << screen;
}

TEST_F(KeysAndLines, AnEnterAfterAPauseOnAFormGoesToTheNextField) {
  TmuxSession& session = startRetcalcItem("1", "Periods per year (M)");
  std::string screen;
  std::this_thread::sleep_for(std::chrono::seconds(1));
  session.keys("Enter");
  session.type("7");
  // The Enter went on to YRS, where the 7 is being typed.
  const auto sevenInYears = [](const std::string& s) {
    const auto years = placeOf(s, "Years (YRS;");
    if (!years) return false;
    std::istringstream lines(s);
    std::string line;
    for (int row = 0; row < years->first; ++row) std::getline(lines, line);
    // The field starts in column 58; the label's "72" ends before it.
    const auto field = static_cast<std::size_t>(years->second) + 48;
    return line.size() > field && line.find('7', field) != std::string::npos;
  };
  screen = session.waitFor(sevenInYears);
  EXPECT_TRUE(sevenInYears(screen)) << screen;
}

TEST_F(KeysAndLines, EscOnTheMainMenuAsksAndASecondEscLeaves) {
  TmuxSession& session = start("");
  ASSERT_TRUE(showsMainMenuHelp(session.waitFor(showsMainMenuHelp)));
  session.keys("Escape");
  std::string screen = session.waitFor(shows(kLeaveQuestion));
  ASSERT_TRUE(contains(lastLine(screen), kLeaveQuestion)) << screen;
  EXPECT_TRUE(contains(lastLine(screen), "Esc Quit")) << screen;

  // Another key stays: the question goes and the menu is there as it was.
  session.keys("Down");
  screen = session.waitFor([](const std::string& s) { return !contains(s, kLeaveQuestion); });
  EXPECT_TRUE(showsMainMenuHelp(screen)) << screen;
  EXPECT_TRUE(contains(screen, ">  1. Time value of money")) << "the key that answers does nothing else\n"
                                                             << screen;

  session.leaveSuite();
  expectEndedWithStatusZero();
}

TEST_F(KeysAndLines, AClickChoosesAMenuItemAndPressesTheKeyOfACaption) {
  TmuxSession& session = start("");
  std::string screen = session.waitFor(showsMainMenuHelp);
  ASSERT_TRUE(showsMainMenuHelp(screen)) << screen;
  const auto item = placeOf(screen, "Bond yield to maturity");
  ASSERT_TRUE(item) << screen;
  session.click(item->first, item->second + 3);
  const std::string bondForm = "Y I E L D   T O   M A T U R I T Y";
  screen = session.waitFor(shows(bondForm));
  ASSERT_TRUE(contains(screen, bondForm)) << "the click chose item 10\n" << screen;

  // A click beside the form's fields does nothing; entry goes on in the program's order.
  session.click(10, 5);
  for (const char* entry : {"8", "950", "1000", "10", "0"}) {
    typeEach(entry);
    session.keys("Enter");
  }
  session.type("S");
  screen = session.waitFor([](const std::string& s) { return contains(lastLine(s), "F3 Compute"); });
  const auto compute = placeOf(screen, "F3 Compute");
  ASSERT_TRUE(compute) << screen;
  EXPECT_FALSE(contains(screen, "8.761")) << screen;
  session.click(compute->first, compute->second + 4);
  screen = session.waitFor(shows("8.761"));
  EXPECT_TRUE(contains(screen, "8.761")) << "the click on F3 Compute computed\n" << screen;

  // The wheel pages the help.
  session.keys("F1");
  screen = session.waitFor(shows("Help: Bond yield to maturity"));
  ASSERT_TRUE(contains(screen, "lines 1-19 of")) << screen;
  session.wheelDown(10, 10);
  screen = session.waitFor([](const std::string& s) { return !contains(s, "lines 1-19 of"); });
  EXPECT_TRUE(contains(screen, "Help: Bond yield to maturity") && contains(screen, "lines ")) << screen;
}

TEST_F(KeysAndLines, NoColorTurnsColoursOffAndKeepsReverse) {
  for (const bool noColour : {false, true}) {
    SCOPED_TRACE(noColour ? "NO_COLOR=1" : "colours");
    TmuxSession& session = start("", noColour ? "NO_COLOR=1 " : "");
    ASSERT_TRUE(showsMainMenuHelp(session.waitFor(showsMainMenuHelp)));
    const std::string helpLine = lastLine(session.screenWithAttributes());
    // The key help is black on cyan in colour, reverse without.
    EXPECT_EQ(contains(helpLine, "46m"), !noColour) << helpLine;
    EXPECT_EQ(contains(helpLine, "[7m"), noColour) << helpLine;
    session.leaveSuite();
    expectEndedWithStatusZero();
  }
}

TEST_F(KeysAndLines, ThePrintNoteCountsBothReportsOfTheCapmPrintChoice) {
  TmuxSession& session = start("", "KOBA_PRINTER=printed.txt ");
  ASSERT_TRUE(showsMainMenuHelp(session.waitFor(showsMainMenuHelp)));
  session.type("5");
  session.waitFor(shows("B E T A   A N D   C A P M"));
  session.type("4");
  session.waitFor(shows("V A L U A T I O N   A T   T H E   C A P M"));
  session.type("1");
  std::string screen = session.waitFor(shows("S E C U R I T Y   M A R K E T"));
  ASSERT_TRUE(contains(screen, "S E C U R I T Y   M A R K E T")) << screen;
  for (const char* entry : {"1.2", "5", "10"}) {
    typeEach(entry);
    session.keys("Enter");
  }
  session.waitFor(shows("11.000"));
  session.keys("PgDn");
  session.waitFor(shows("Z E R O   O R   C O N S T A N T"));
  for (const char* entry : {"1", "6"}) {
    typeEach(entry);
    session.keys("Enter");
  }
  screen = session.waitFor(shows("21.200"));
  ASSERT_TRUE(contains(screen, "21.200")) << screen;
  session.keys("F9");
  session.waitFor(shows("Print which report?"));
  session.type("3");
  // The required return's report and the valuation's, 11 lines each.
  const std::string note = "2 REPORTS PRINTED: 22 LINES TO printed.txt";
  screen = session.waitFor(shows(note));
  EXPECT_TRUE(contains(screen, note)) << screen;

  session.keys("Escape");
  session.waitFor(shows("B E T A   A N D   C A P M"));
  session.keys("Escape");
  ASSERT_TRUE(showsMainMenuHelp(session.waitFor(showsMainMenuHelp)));
  session.leaveSuite();
  expectEndedWithStatusZero();
}

}  // namespace
}  // namespace koba::testing
