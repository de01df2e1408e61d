// The engine's own keys and notes over what a program shows: the print note
// on the message line, the F2 viewer of the reports printed and the F1 help,
// each left with Esc to the entry exactly as it was.

#include <gtest/gtest.h>

#include "tests/engine/engine_driving.hpp"

namespace koba::testing {
namespace {

using engine::Engine;

// Plays program commands and keystrokes into an Engine and compares single rows of the shown
// screen with expected text. Each test starts from the same NAME entry on FORM.AID, so that any
// trace left by a note, the viewer or the help would show there. What pressAll returns tells who
// took the keys: std::nullopt while the viewer has them, the key's name and the value once the
// program is answered. An answer ends the entry, so a further INPUT or MENU has to ask again
// before the next check.
ReportNotice printed(std::string text) {
  return {ReportNotice::Outcome::Printed, "LPT1.PRN", "", std::move(text)};
}

void startNameEntry(Engine& engine) {
  executeAll(engine,
             {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "INPUT,NAME,RC"});
}

TEST(EnginePager, ThePrintNoteStaysUntilTheNextKeyAndAnErrorComesFirst) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  startNameEntry(engine);
  EXPECT_EQ(shownRow(engine, 25), "Enter/Tab Next  F3 Compute  F5 Clear  F9 Print  F1 Help  Esc Back");
  pressAll(engine, {"F9"});
  // The empty line counts too: TITLE, a blank and LAST make 3 lines. F9 has answered the entry, so
  // INPUT must ask for NAME again before the rows are read.
  engine.notePrint(printed("TITLE\r\n\r\nLAST\r\n"));
  engine.execute("INPUT,NAME,RC");
  EXPECT_EQ(shownRow(engine, 24), "REPORT PRINTED: 3 LINES TO LPT1.PRN");
  EXPECT_EQ(shownRow(engine, 25),
            "Enter/Tab Next  F3 Compute  F5 Clear  F9 Print  F1 Help  F2 Reports  Esc Back");
  pressAll(engine, {"Right"});
  EXPECT_EQ(shownRow(engine, 24), "");

  pressAll(engine, {"F9"});
  engine.notePrint(printed("AGAIN\r\n"));
  executeAll(engine, {"ERROR,RATE CANNOT BE NEGATIVE.", "INPUT,NAME,RC"});
  EXPECT_EQ(shownRow(engine, 24), "RATE CANNOT BE NEGATIVE.");
  // No key is pressed since the last check, so the error still stands and the failed report must
  // not replace it.
  engine.notePrint({ReportNotice::Outcome::Failed, "|lp", "exit status 1", "LOST\r\n"});
  EXPECT_EQ(shownRow(engine, 24), "RATE CANNOT BE NEGATIVE.") << "a failed report brings no note";
}

TEST(EnginePager, TheViewerShowsTheLastReportFirstAndEscLeavesTheEntryAsItWas) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  startNameEntry(engine);
  engine.notePrint(printed("FIRST REPORT\r\n"));
  std::string second = "SECOND REPORT\r\n";
  // With its title the report has 31 lines, more than the 19 rows (3 to 21) the viewer fills, so
  // the scrolling keys have something to do.
  for (int line = 1; line <= 30; ++line) second += "LINE " + std::to_string(line) + "\r\n";
  engine.notePrint(printed(second));
  // Left puts the cursor between A and B. The C typed at the end of the test proves it stayed
  // there: ACB, not ABC.
  pressAll(engine, {"=AB", "Left"});

  EXPECT_EQ(pressAll(engine, {"F2"}), std::nullopt);
  EXPECT_EQ(shownRow(engine, 3),
            "|=== Report 2 of 2, 31 lines to LPT1.PRN ===                                   |");
  EXPECT_EQ(shownRow(engine, 4),
            "|SECOND REPORT                                                                 |");
  EXPECT_EQ(shownRow(engine, 25), "Up/Down/PgUp/PgDn Scroll  Esc Back");
  // Keys for the form go nowhere while the viewer is open.
  EXPECT_EQ(pressAll(engine, {"=XY", "Enter", "PgDn", "Up"}), std::nullopt);
  EXPECT_EQ(shownRow(engine, 3),
            "|LINE 13                                                                       |");
  pressAll(engine, {"End"});
  EXPECT_EQ(shownRow(engine, 21),
            "|FIRST REPORT                                                                  |");
  // The 34 lines are two headings, 31 lines of the second report and 1 of the first.
  EXPECT_EQ(shownRow(engine, 22),
            "+---------------------------------------------------------- lines 16-34 of 34 -+");

  pressAll(engine, {"Esc"});
  EXPECT_EQ(shownRow(engine, 6), "    Name                     AB") << "the form is back";
  EXPECT_EQ(pressAll(engine, {"=C", "Enter"}), "RET\nACB\n") << "the same field, the cursor where it was";
}

TEST(EnginePager, HelpIsThePopupsOwnOrElseTheScreens) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  startNameEntry(engine);
  pressAll(engine, {"F1"});
  EXPECT_EQ(shownRow(engine, 2),
            "+- Help: Test form ------------------------------------------------------------+")
      << "the screen's title in words";
  EXPECT_EQ(shownRow(engine, 5),
            "|Rate %: a rate in per cent.                                                   |");
  pressAll(engine, {"F2"});
  EXPECT_EQ(shownRow(engine, 3),
            "|No report has been printed in this run.                                       |")
      << "F2 in the help turns to the reports";
  // One Esc leaves the reports even when they were reached through the help. Tab then answers the
  // entry, whose value is still empty.
  pressAll(engine, {"Esc"});
  EXPECT_EQ(pressAll(engine, {"Tab"}), "TAB\n\n");

  executeAll(engine, {"OPEN,PICK.AID", "EXIT,ESC=A", "MENU,RC"});
  pressAll(engine, {"F1"});
  EXPECT_EQ(shownRow(engine, 2),
            "+- Help: PICK.AID -------------------------------------------------------------+")
      << "a screen without a title: its library name";
  EXPECT_EQ(shownRow(engine, 3),
            "|Pick the report to print.                                                     |");
  // ESC=A is in force, yet this Esc only closes the help and does not answer the menu. Down then
  // moves from item 1 to 2.
  pressAll(engine, {"Esc", "Down"});
  EXPECT_EQ(pressAll(engine, {"Enter"}), "RET\n2\n") << "the menu goes on from where it was";
}

}  // namespace
}  // namespace koba::testing
