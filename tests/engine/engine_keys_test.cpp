// Keys the engine weighs before the entry sees them: an Enter right after
// the digits that chose a menu item (by the time it was typed, on a clock the
// test sets), Esc on the last screen of a run (asked first), and the mouse
// (clicks on menu items and key help captions, the wheel).

#include <gtest/gtest.h>

#include <chrono>

#include "tests/engine/engine_driving.hpp"

namespace koba::engine {
namespace {

using koba::testing::executeAll;
using koba::testing::pressAll;
using koba::testing::shownRow;
using std::chrono::milliseconds;

// The window is measured from the digit that completed the choice to the Enter, and its end
// belongs to it: at 500 ms the Enter is dropped, at 501 ms it chooses item 1 of the new menu.
TEST(EngineKeys, AnEnterIsDroppedOnlyWithinHalfASecondOfTheChoosingDigit) {
  struct Case {
    const char* what;
    milliseconds enterAfter;           // after the digit that chose
    std::optional<std::string> reply;  // of the Enter on the menu shown next
  };
  const Case cases[] = {
      {"typed with the digit", milliseconds(0), std::nullopt},
      {"half a second after it", milliseconds(500), std::nullopt},
      {"later: the next screen stood in view", milliseconds(501), "RET\n1\n"},
      {"three seconds later", milliseconds(3000), "RET\n1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The engine's clock reads this variable by reference, so time moves only where the test adds
    // to it. It is declared before the engine so that it outlives it.
    KeyTime now{};
    Engine engine(KOBA_TEST_SCREEN_DIR, [&now] { return now; });
    executeAll(engine, {"MEMO,TEST.LBR", "EXIT,ESC=A", "USE,LONG.AID", "MENU,RC"});
    EXPECT_EQ(pressAll(engine, {"=1"}), std::nullopt);
    // Puts the two digits apart, which shows that the second one starts the window: in the 500 ms
    // row the Enter comes 700 ms after the 1 and is still dropped.
    now += milliseconds(200);
    EXPECT_EQ(pressAll(engine, {"=2"}), "RET\n12\n");
    executeAll(engine, {"USE,MENU.AID", "MENU,RC"});
    now += c.enterAfter;
    EXPECT_EQ(pressAll(engine, {"Enter"}), c.reply);
  }
}

// A key can wait in the input while the program works, so press also takes the time it was typed.
// Here the Enter was typed 100 ms after the digit but is handled two seconds after it; judged by
// the clock it would wrongly choose on the new menu.
TEST(EngineKeys, AKeyTypedAheadCountsFromWhenItWasTyped) {
  KeyTime now{};
  Engine engine(KOBA_TEST_SCREEN_DIR, [&now] { return now; });
  executeAll(engine, {"MEMO,TEST.LBR", "EXIT,ESC=A", "USE,MENU.AID", "MENU,RC"});
  EXPECT_EQ(engine.press(Typed{'2'}, now), "RET\n2\n");
  const KeyTime enterTyped = now + milliseconds(100);
  // The program took two seconds to show its next menu; the Enter waited.
  now += std::chrono::seconds(2);
  executeAll(engine, {"USE,LONG.AID", "MENU,RC"});
  EXPECT_EQ(engine.press(Keystroke{Key::Ret}, enterTyped), std::nullopt);
  // Without a time of its own the key counts from the clock, now two seconds past the digit.
  EXPECT_EQ(engine.press(Keystroke{Key::Ret}), "RET\n1\n") << "only the one Enter is dropped";
}

// The question takes one key: Esc confirms and ends the entry, any other key is used up by the
// answer. That is why =2 must be typed twice before item 2 is chosen.
TEST(EngineKeys, EscOnTheLastScreenAsksFirst) {
  struct Case {
    const char* what;
    // Without it, Esc asks on MENU.AID and leaves LONG.AID at once; with it, LONG.AID asks too
    // when it is the first menu.
    bool firstMenuIsLast;  // a run of a program whose top menu ends it
    std::vector<std::string> commands;
    std::vector<std::string> keys;
    std::optional<std::string> reply;
    // The expected start of the last row; empty means that no question may stand there.
    std::string row24;
  };
  const std::string question = "Leave the suite? Esc leaves, any other key stays";
  const Case cases[] = {
      {"Esc where it would end the run asks",
       false,
       {"USE,MENU.AID", "MENU,RC"},
       {"Esc"},
       std::nullopt,
       question},
      {"a second Esc leaves", false, {"USE,MENU.AID", "MENU,RC"}, {"Esc", "Esc"}, "ESC\n", ""},
      {"another key stays and does nothing else",
       false,
       {"USE,MENU.AID", "MENU,RC"},
       {"Esc", "Down"},
       std::nullopt,
       ""},
      {"and the menu goes on", false, {"USE,MENU.AID", "MENU,RC"}, {"Esc", "=2", "=2"}, "RET\n2\n", ""},
      {"after staying, Esc asks again",
       false,
       {"USE,MENU.AID", "MENU,RC"},
       {"Esc", "Up", "Esc"},
       std::nullopt,
       question},
      {"a menu whose Esc goes back leaves at once", false, {"USE,LONG.AID", "MENU,RC"}, {"Esc"}, "ESC\n", ""},
      {"a field's Esc leaves at once", false, {"USE,FORM.AID", "INPUT,N,RC"}, {"Esc"}, "ESC\n", ""},
      {"the top menu of a program that ends the run there asks",
       true,
       {"USE,LONG.AID", "MENU,RC"},
       {"Esc"},
       std::nullopt,
       question},
      {"and its other menus do not",
       true,
       {"USE,LONG.AID", "MENU,RC", "ESC", "USE,FORM.AID", "OPEN,PICK.AID", "MENU,RC"},
       {"Esc"},
       "ESC\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine(KOBA_TEST_SCREEN_DIR);
    // Has to come before the commands, so that it is in force when the first MENU runs.
    if (c.firstMenuIsLast) engine.askBeforeLeavingFirstMenu();
    executeAll(engine, {"MEMO,TEST.LBR", "EXIT,ESC=A"});
    for (const auto& command : c.commands) {
      // "ESC" stands for the user leaving the first menu before the next commands.
      if (command == "ESC") {
        // This first menu asks, so it takes two Esc to leave it.
        EXPECT_EQ(pressAll(engine, {"Esc", "Esc"}), "ESC\n");
      } else {
        engine.execute(command);
      }
    }
    EXPECT_EQ(pressAll(engine, c.keys), c.reply);
    // With the fewest rows, the last one is row 24, the row messages appear on.
    ScreenBuffer buffer(ScreenBuffer::kFewestRows);
    engine.render(buffer);
    const std::string text = buffer.text();
    // The text ends with a newline. Searching back from size - 2 skips it and finds the one before
    // the last row: for "A\nB\n" that yields "B\n".
    const std::string lastRow = text.substr(text.rfind('\n', text.size() - 2) + 1);
    EXPECT_EQ(lastRow.substr(0, c.row24.size()), c.row24);
    // The prefix check above passes for any row when row24 is empty, so the question's absence is
    // checked separately.
    if (c.row24.empty()) {
      EXPECT_EQ(lastRow.find("Leave"), std::string::npos) << lastRow;
    }
  }
}

// Takes rows and columns counted from 1, as shownRow does for rows, and turns them into the
// event's counting from 0.
MouseEvent click(int row, int column, int screenRows = ScreenBuffer::kRows) {
  return {.kind = MouseEvent::Kind::Click, .row = row - 1, .column = column - 1, .screenRows = screenRows};
}

TEST(EngineKeys, AClickChoosesAMenuItemOrPressesTheKeyOfACaption) {
  struct Case {
    const char* what;
    std::vector<std::string> commands;
    MouseEvent mouse;
    std::optional<std::string> reply;
  };
  // LONG.AID lists one item to a row from row 4, so row 5 is item 2 and row 13 is item 10.
  const std::vector<std::string> menu = {"USE,LONG.AID", "MENU,RC"};
  // Its EXIT replaces the ESC-only one sent before it; without FK3 and TAB declared, clicks on
  // their captions would not end the entry.
  const std::vector<std::string> form = {"EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "USE,FORM.AID", "INPUT,N,RC"};
  // Row 25 of the form: "Enter/Tab Next  F3 Compute  F5 Clear  F9 Print  F1 Help  Esc Back".
  const Case cases[] = {
      {"a click on an item's caption chooses it", menu, click(13, 38), "RET\n10\n"},
      {"and on its number", menu, click(5, 32), "RET\n2\n"},
      {"beside the items nothing", menu, click(13, 60), std::nullopt},
      {"above them nothing", menu, click(2, 32), std::nullopt},
      {"a key help caption presses its key", form, click(25, 20), "FK3\n\n"},
      {"its key name too", form, click(25, 17), "FK3\n\n"},
      {"each name of a group of two", form, click(25, 8), "TAB\n\n"},
      {"Enter/Tab's first", form, click(25, 2), "RET\n\n"},
      {"the blanks between groups nothing", form, click(25, 27), std::nullopt},
      {"a field nothing", form, click(4, 31), std::nullopt},
      {"Esc's caption", form, click(25, 64), "ESC\n"},
      {"on 24 rows the key help shares the last row", form, click(24, 20, ScreenBuffer::kFewestRows),
       "FK3\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine(KOBA_TEST_SCREEN_DIR);
    executeAll(engine, {"MEMO,TEST.LBR", "EXIT,ESC=A"});
    executeAll(engine, c.commands);
    EXPECT_EQ(engine.press(c.mouse), c.reply);
  }
}

// The wheel goes to whatever is on top: the report viewer while it is open, then the form, where
// it acts as PgDn if that key is declared.
TEST(EngineKeys, TheWheelPagesWhereTheKeysPage) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "EXIT,ESC=A,PGD=V,PGU=V", "USE,FORM.AID", "INPUT,N,RC"});
  std::string report;
  for (int line = 1; line <= 40; ++line) report += "LINE " + std::to_string(line) + "\r\n";
  // Noted before F2, which opens the viewer on this report; it is longer than the 19 lines shown
  // at once, so there is something to page.
  engine.notePrint({ReportNotice::Outcome::Printed, "LPT1.PRN", "", report});
  const MouseEvent wheelDown{.kind = MouseEvent::Kind::WheelDown, .row = 10, .column = 10};
  const MouseEvent wheelUp{.kind = MouseEvent::Kind::WheelUp, .row = 10, .column = 10};

  pressAll(engine, {"F2"});
  EXPECT_TRUE(shownRow(engine, 22).ends_with(" lines 1-19 of 41 -+")) << shownRow(engine, 22);
  // No reply, although the form beneath declares PGD: the viewer keeps the wheel for itself.
  EXPECT_EQ(engine.press(wheelDown), std::nullopt);
  EXPECT_TRUE(shownRow(engine, 22).ends_with(" lines 20-38 of 41 -+")) << "the viewer pages";
  EXPECT_EQ(engine.press(wheelUp), std::nullopt);
  EXPECT_TRUE(shownRow(engine, 22).ends_with(" lines 1-19 of 41 -+")) << shownRow(engine, 22);
  EXPECT_EQ(engine.press(click(10, 10)), std::nullopt) << "a click inside the viewer does nothing";
  EXPECT_EQ(engine.press(click(25, 28)), std::nullopt) << "its Esc Back closes it";
  EXPECT_EQ(engine.press(wheelDown), "PGD\n\n") << "a form that declares PgDn pages";

  // The new EXIT no longer declares PGD, so here the wheel has no key to answer with.
  executeAll(engine, {"EXIT,ESC=A", "USE,LONG.AID", "MENU,RC"});
  EXPECT_EQ(engine.press(wheelDown), std::nullopt);
  EXPECT_EQ(shownRow(engine, 4), "                             >  1. Item 1") << "a menu does not move";
}

}  // namespace
}  // namespace koba::engine
