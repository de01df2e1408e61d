// What the engine shows: pop-ups restore what lies beneath, messages and key
// help take the two bottom rows (one shared row on a 24-row screen), numbers
// follow their pictures.

#include <gtest/gtest.h>

#include "tests/engine/engine_driving.hpp"

namespace koba::engine {
namespace {

using koba::testing::executeAll;
using koba::testing::pressAll;
using koba::testing::shownRow;

// Draws an Engine into a text buffer and checks what stands on the screen after a run of commands
// and keys. The helpers cut the text into the library's rows and the bottom row, and the row count
// passed here lets one engine state be drawn both at full height and on 24 rows. The tests send
// commands in a program's order: library, screen, exit keys, values and messages, then INPUT or
// MENU. That last step matters, because the key help and the life of a message depend on what is
// being asked for.
std::string wholeScreen(const Engine& engine, int rows = ScreenBuffer::kRows) {
  ScreenBuffer buffer(rows);
  engine.render(buffer);
  return buffer.text();
}

// Rows 1 to 23 of a screen's text: the library's own.
std::string layoutRows(const std::string& text) {
  // Each pass moves end just behind the next line end, so after the loop it marks the start of the
  // row below the layout. The text must hold at least kLayoutRows line ends, or find has nothing
  // to return.
  std::size_t end = 0;
  for (int row = 0; row < screens::kLayoutRows; ++row) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

// The last row of a 24-row screen, trailing blanks dropped.
std::string sharedRow(const Engine& engine) {
  // The text ends with a line end. It has to go first, or rfind would find that one and the row
  // would come out empty.
  std::string text = wholeScreen(engine, ScreenBuffer::kFewestRows);
  text.pop_back();
  return text.substr(text.rfind('\n') + 1);
}

TEST(EngineScreen, ClosingAPopupShowsTheScreenBeneathAsItWas) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "EXIT,ESC=A", "USE,FORM.AID", "MERGE,TOTALS.AID",
                      "DISPLAY,RATE,= 12.5 ", "DISPLAY,VALUE, 2,=-3.25 ", "DISPLAY,TOTAL,= 1234.5678 "});
  // Taken with no entry open. The test therefore ends its own INPUT with Esc before it compares
  // again, and blanks RESULT, which it had filled meanwhile.
  const std::string before = wholeScreen(engine);
  engine.execute("OPEN,PICK.AID");
  EXPECT_NE(wholeScreen(engine), before);
  // The box begins in column 20, and the form's own text to the left of it stays visible.
  EXPECT_EQ(shownRow(engine, 8), "    Row  Value     +--------------------------------------+");
  engine.execute("DISPLAY,RESULT,= 9 ");  // a result sent while the pop-up is open
  engine.execute("CLOSE");
  executeAll(engine, {"DISPLAY,RESULT,= ", "INPUT,N,RC"});
  pressAll(engine, {"Esc"});
  EXPECT_EQ(wholeScreen(engine), before);
}

TEST(EngineScreen, MessageLineAndKeyHelp) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V",
                      "MESSAGE,RATES ARE IN PER CENT.", "INPUT,N,RC"});
  EXPECT_EQ(shownRow(engine, 24), "RATES ARE IN PER CENT.");
  EXPECT_EQ(shownRow(engine, 25), "Enter/Tab Next  F3 Compute  F5 Clear  F9 Print  F1 Help  Esc Back");
  pressAll(engine, {"Esc"});
  executeAll(engine, {"ERROR,THE NUMBER OF OCCURRENCES CANNOT BE GREATER THAN 8.", "INPUT,N,RC"});
  EXPECT_EQ(shownRow(engine, 24), "THE NUMBER OF OCCURRENCES CANNOT BE GREATER THAN 8.");
  // Right only moves the cursor and sends no reply, so the entry goes on. As a key it still ends
  // the error, and the message sent earlier, which the error had covered, comes back.
  pressAll(engine, {"Right"});
  EXPECT_EQ(shownRow(engine, 24), "RATES ARE IN PER CENT.") << "the error stays until the next key";
  pressAll(engine, {"Esc"});
  // A message of a single blank clears the one in force.
  engine.execute("MESSAGE, ");
  EXPECT_EQ(shownRow(engine, 24), "");
  executeAll(engine, {"USE,MENU.AID", "EXIT,ESC=A,FK9=I", "MENU,RC"});
  EXPECT_EQ(shownRow(engine, 25), "Up/Down or 1-3 Pick  Enter Choose  F1 Help  Esc Quit");
  EXPECT_EQ(shownRow(engine, 5), "                             >  1. Form");
}

// The wait message stands while the program calculates and ends when it next
// asks for a field or a menu: it never stands beside the result.
TEST(EngineScreen, TheWaitMessageEndsWhenTheProgramAsksAgain) {
  // Both ways of asking must end the wait. A message such as RATES ARE IN PER CENT. in the test
  // above outlives the same INPUT,N,RC.
  for (const char* ask : {"INPUT,N,RC", "MENU,RC"}) {
    SCOPED_TRACE(ask);
    Engine engine(KOBA_TEST_SCREEN_DIR);
    executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V",
                        "MESSAGE,PLEASE WAIT ... CALCULATING.", "DISPLAY,RESULT,= 12.5 "});
    EXPECT_EQ(shownRow(engine, 24), "PLEASE WAIT ... CALCULATING.") << "while the program calculates";
    const bool menu = std::string_view(ask).starts_with("MENU");
    // MENU needs a screen with items, so a menu pop-up goes over the form first.
    if (menu) engine.execute("OPEN,PICK.AID");
    engine.execute(ask);
    EXPECT_EQ(shownRow(engine, 24), "");
    if (!menu) {
      EXPECT_EQ(shownRow(engine, 13), "    Result                    12.50") << "beside the result";
    }
  }
}

// A status message belongs to the screen it was sent on: a message is not
// left standing over the menus and forms shown after it.
TEST(EngineScreen, StatusMessageEndsWithItsScreen) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V",
                      "MESSAGE,RATES ARE IN PER CENT.", "INPUT,N,RC"});
  EXPECT_EQ(shownRow(engine, 24), "RATES ARE IN PER CENT.") << "it stays on its own screen";
  pressAll(engine, {"Esc"});
  // No blank MESSAGE is sent: USE alone has to end the old text.
  executeAll(engine, {"USE,MENU.AID", "EXIT,ESC=A", "MENU,RC"});
  EXPECT_EQ(shownRow(engine, 24), "");
  EXPECT_EQ(shownRow(engine, 25), "Up/Down or 1-3 Pick  Enter Choose  F1 Help  Esc Quit");
}

TEST(EngineScreen, EscIsNamedForTheScreenShown) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "USE,MENU.AID", "EXIT,ESC=A", "OPEN,PICK.AID", "MENU,RC"});
  EXPECT_EQ(shownRow(engine, 25), "Up/Down or 1-2 Pick  Enter Choose  F1 Help  Esc Back")
      << "the pop-up's own caption";
  // Esc answers the pop-up's menu. CLOSE then uncovers MENU.AID, and MENU asks again, so the range
  // goes from 1-2 back to 1-3 and the caption of Esc changes with it.
  pressAll(engine, {"Esc"});
  executeAll(engine, {"CLOSE", "MENU,RC"});
  EXPECT_EQ(shownRow(engine, 25), "Up/Down or 1-3 Pick  Enter Choose  F1 Help  Esc Quit");
  pressAll(engine, {"Esc", "Esc"});
  executeAll(engine, {"USE,FORM.AID", "INPUT,N,RC"});
  // EXIT named only ESC, so the help says Enter, not Enter/Tab, and has no function keys of the
  // program.
  EXPECT_EQ(shownRow(engine, 25), "Enter Next  F1 Help  Esc Back");
}

TEST(EngineScreen, TypedDigitsWaitBesideTheChosenItem) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "USE,LONG.AID", "EXIT,ESC=A", "MENU,RC"});
  // On a menu of 12 items a 1 may be the start of 10, 11 or 12, so it waits for Enter or another
  // digit, with an underscore in place of the full stop.
  pressAll(engine, {"=1"});
  EXPECT_EQ(shownRow(engine, 4), "                             >  1_ Item 1");
  EXPECT_EQ(shownRow(engine, 25), "Enter Choose  Backspace Erase  F1 Help  Esc Back");
  // Down counts from the chosen item 1, so item 2 is marked. With no digits waiting, the key help
  // offers picking again.
  pressAll(engine, {"Down"});
  EXPECT_EQ(shownRow(engine, 5), "                             >  2. Item 2")
      << "an arrow drops the typed digits";
  EXPECT_EQ(shownRow(engine, 25), "Up/Down or 1-12 Pick  Enter Choose  F1 Help  Esc Back");
}

TEST(EngineScreen, OnTwentyFourRowsTheMessageSharesTheKeyHelpRow) {
  // The commands run after EXIT and before INPUT, so the message already stands when the key help
  // is drawn; row24 is the complete expected row.
  struct Case {
    const char* what;
    std::vector<std::string> commands;  // before INPUT,N,RC
    std::string row24;
  };
  const std::string longError(78, 'E');
  // The row has 80 columns, with the help flush right and at least two blanks before it. F1 Help
  // and Esc Back take 17, so 61 + 2 + 17 = 80 just fits. At 62 Esc loses its word, at 70 Esc goes,
  // and 71 + 2 + 7 = 80 is the last fit for F1 Help. At 72 only F1 is left, and at 78 not even
  // that: 78 + 2 + 2 = 82.
  const std::vector<Case> cases = {
      {"no message: the key help", {}, "Enter/Tab Next  F3 Compute  F5 Clear  F9 Print  F1 Help  Esc Back"},
      {"a message keeps the key help that fits beside it, two blanks apart at least",
       {"MESSAGE,RATES ARE IN PER CENT."},
       "RATES ARE IN PER CENT.         F3 Compute  F5 Clear  F9 Print  F1 Help  Esc Back"},
      {"a longer one keeps the groups from Esc back that fit",
       {"ERROR,THE NUMBER OF OCCURRENCES CANNOT BE GREATER THAN 8."},
       "THE NUMBER OF OCCURRENCES CANNOT BE GREATER THAN 8.  F9 Print  F1 Help  Esc Back"},
      {"an error of 78 characters takes the row", {"ERROR," + longError}, longError},
      {"F1 and Esc beside an error of 61",
       {"ERROR," + longError.substr(0, 61)},
       longError.substr(0, 61) + "  F1 Help  Esc Back"},
      {"beside one of 62 Esc gives up its words first",
       {"ERROR," + longError.substr(0, 62)},
       longError.substr(0, 62) + "      F1 Help  Esc"},
      {"F1 stays beside one of 70",
       {"ERROR," + longError.substr(0, 70)},
       longError.substr(0, 70) + "   F1 Help"},
      {"and beside one of 71", {"ERROR," + longError.substr(0, 71)}, longError.substr(0, 71) + "  F1 Help"},
      {"beside the longest an ERROR command carries, 72, F1 by its key",
       {"ERROR," + longError.substr(0, 72)},
       longError.substr(0, 72) + "      F1"},
      {"an error before the message in force",
       {"MESSAGE,WAIT", "ERROR,CHECK N."},
       "CHECK N.       Enter/Tab Next  F3 Compute  F5 Clear  F9 Print  F1 Help  Esc Back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each case, since a message or error from the last one would change the row.
    Engine engine(KOBA_TEST_SCREEN_DIR);
    executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V"});
    executeAll(engine, c.commands);
    engine.execute("INPUT,N,RC");
    EXPECT_EQ(sharedRow(engine), c.row24);
    // The same state is drawn at both heights; sharing a row at the bottom must not shift or cut
    // rows 1 to 23.
    EXPECT_EQ(layoutRows(wholeScreen(engine, ScreenBuffer::kFewestRows)), layoutRows(wholeScreen(engine)))
        << "the screen's own rows are the same";
  }
}

// The longest texts the programs send keep F1 beside them on a 24-row
// screen, and Esc where there is room for its key; on 25 rows the key help
// has a row of its own.
TEST(EngineScreen, F1StaysBesideTheProgramsLongestMessages) {
  struct Case {
    const char* from;
    std::string command;
    const char* help;
  };
  // The schedule's text has 71 characters, and 71 + 2 + 7 = 80 leaves room for F1 Help alone.
  // BONDRATE's has 65, so Esc fits as a bare key (79) but not as Esc Back (84). The probabilities'
  // has 61 and keeps both in full.
  const std::vector<Case> cases = {
      {"ZZZKOBA1's schedule", "ERROR,A PRINTED SCHEDULE HOLDS AT MOST 99999 PAYMENTS ... CHECK YOUR ENTRIES.",
       "F1 Help"},
      {"ZZZKOBA1's periods", "ERROR,PV AND PMT MUST BOTH BE ABOVE 0 OR BOTH BELOW 0 ... CHECK YOUR ENTRIES.",
       "F1 Help"},
      {"DURCALC", "ERROR,MARKET RATE TOO NEAR 0 FOR THE DURATION FORMULA ... CHECK YOUR ENTRIES.", "F1 Help"},
      {"CALLPUT", "ERROR,THE MARKET PRICE OF THE CALL C MUST BE ABOVE 0 ... CHECK YOUR ENTRIES.", "F1 Help"},
      {"GEOMEAN's prices", "ERROR,THE BEGINNING PRICE (BEGPRICE) MUST BE ABOVE 0 ... CHECK YOUR ENTRIES.",
       "F1 Help"},
      {"the regression", "ERROR,ALL X VALUES ARE EQUAL: NO SLOPE CAN BE FOUND ... CHECK YOUR ENTRIES.",
       "F1 Help"},
      {"regression and beta", "ERROR,NUMBER OF OBSERVATIONS (N) CANNOT BE NEGATIVE ... CHECK YOUR ENTRIES.",
       "F1 Help"},
      {"probability and historic series",
       "ERROR,NUMBER OF OCCURRENCES (N) CANNOT BE NEGATIVE ... CHECK YOUR ENTRIES.", "F1 Help"},
      {"BONDRATE's search limit", "ERROR,THE YIELD IS ABOVE 41.111% PER PERIOD ... CHECK THE MARKET VALUE.",
       "F1 Help  Esc"},
      {"the statements", "ERROR,TOTAL ASSETS DO NOT EQUAL TOTAL LIABILITIES.  RECHECK YOUR ENTRIES.",
       "F1 Help"},
      {"GEOMEAN's years", "ERROR,N MUST BE A WHOLE NUMBER OF YEARS, 1 TO 12 ... CHECK YOUR ENTRIES.",
       "F1 Help  Esc"},
      {"the probabilities", "ERROR,PROBABILITIES DO NOT TOTAL 100% ...CORRECT YOUR ERROR, PLEASE",
       "F1 Help  Esc Back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    Engine engine(KOBA_TEST_SCREEN_DIR);
    executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", c.command,
                        "INPUT,N,RC"});
    // Only the first comma ends the command word; later ones, as in ERROR, PLEASE, belong to the
    // text.
    const std::string text = c.command.substr(c.command.find(',') + 1);
    const std::string row = sharedRow(engine);
    EXPECT_EQ(row.substr(0, text.size()), text);
    // The two blanks are part of the check: they are the smallest gap allowed between the message
    // and the help.
    EXPECT_TRUE(row.ends_with(std::string("  ") + c.help)) << row;
    EXPECT_LE(row.size(), 80u);
    EXPECT_EQ(shownRow(engine, 25), "Enter/Tab Next  F3 Compute  F5 Clear  F9 Print  F1 Help  Esc Back")
        << "on 25 rows the key help has a row of its own";
  }
}

// A key help longer than its row leaves the program's groups out from the
// left; Esc, F1 and koba's other keys stay.
TEST(EngineScreen, AFullKeyHelpLineKeepsF1) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V,PGU=V",
                      "INPUT,N,RC"});
  // With Enter/Tab Next the line would need 82 columns, so that group goes and 66 remain.
  EXPECT_EQ(shownRow(engine, 25), "F3 Compute  F5 Clear  F9 Print  PgUp/PgDn Pages  F1 Help  Esc Back");
  engine.notePrint({ReportNotice::Outcome::Printed, "LPT1.PRN", "", "ONE LINE\r\n"});
  // F2 Reports and its gap add 12 columns to the 66, and 78 still fit, so no further group is
  // lost.
  EXPECT_EQ(shownRow(engine, 25),
            "F3 Compute  F5 Clear  F9 Print  PgUp/PgDn Pages  F1 Help  F2 Reports  Esc Back");
  pressAll(engine, {"Esc"});
  executeAll(engine, {"ERROR,WEIGHTS DO NOT TOTAL 100% ...CORRECT YOUR ERROR, PLEASE", "INPUT,N,RC"});
  // The message has 55 characters. Beside it F1 Help and Esc Back fit, but F2 Reports between them
  // would make 55 + 2 + 29 = 86.
  EXPECT_EQ(sharedRow(engine),
            "WEIGHTS DO NOT TOTAL 100% ...CORRECT YOUR ERROR, PLEASE        F1 Help  Esc Back")
      << "F2 gives way to F1 beside a message";
}

TEST(EngineScreen, TheFieldBeingEditedShowsItsScreenFormUntilEditingStarts) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine,
             {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,ESC=A", "DISPLAY,RATE,= 12.34567 ", "INPUT,RATE,RC"});
  // Before the first key the value is rounded to four decimals and set to the right, as the
  // picture has it. Left starts the editing, and the digits as sent appear from the left edge, so
  // no decimals are lost.
  EXPECT_EQ(shownRow(engine, 5), "    Rate %                      12.3457");
  pressAll(engine, {"Left"});
  EXPECT_EQ(shownRow(engine, 5), "    Rate %                   12.34567") << "the exact figure, to edit";
}

TEST(EngineScreen, FieldsShowTheirPictureAndLabels) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  // RETSTRING fills the labels of the rows and VALUE their figures, matched by the index: label 1
  // and value 1 share row 9, while row 10 gets a label only.
  executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "DISPLAY,N,=  3 ", "DISPLAY,RATE,= .0625 ",
                      "DISPLAY,RETSTRING, 1,= 9:", "DISPLAY,RETSTRING, 2,= 10:",
                      "DISPLAY,VALUE, 1,= 123456.7 ", "DISPLAY,RESULT,= 99.995 "});
  EXPECT_EQ(shownRow(engine, 4), "    Count                     3");
  EXPECT_EQ(shownRow(engine, 5), "    Rate %                       0.0625");
  // 123456.7 is rounded to the whole number 123457, not cut off to 123456.
  EXPECT_EQ(shownRow(engine, 9), "      9:   123457") << "too wide for its two decimals, it gives them up";
  EXPECT_EQ(shownRow(engine, 10), "     10:") << "labels line up on their colons";
  // Rounding to two decimals carries through: 99.995 becomes 100.00, one digit longer.
  EXPECT_EQ(shownRow(engine, 13), "    Result                   100.00");
}

}  // namespace
}  // namespace koba::engine
