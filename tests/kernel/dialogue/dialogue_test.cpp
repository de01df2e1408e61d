// The shared dialogue patterns, driven through the test-only calculator
// FORMTEST by the scripted engine: the exact commands each key leads to.

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/scripted_engine.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace koba::testing {
namespace {

using Lines = std::vector<std::string>;

const Lines kStart = {"MEMO,TEST.LBR", "USE,TESTMENU.AID", "EXIT,ESC=A", "MENU,RC"};
const Lines kFormShown = {"USE,TESTFORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V"};
const Lines kMenuAgain = {"USE,TESTMENU.AID", "EXIT,ESC=A", "MENU,RC"};

ScriptedRun runFormTest(const Lines& script, ScriptOptions options = {}) {
  options.programDir = KOBA_TEST_PROGRAM_DIR;
  return runScripted("FORMTEST", script, options);
}

Lines join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Runs a script that ends with ESC on the menu and checks the whole command sequence.
void expectCommands(const Lines& script, const Lines& expected) {
  const ScriptedRun run = runFormTest(script);
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.commands, expected);
}

TEST(CountAndListForm, AsksTheRowsAndComputesOnRetOfTheLastRow) {
  expectCommands({"RET", "1", "RET", "AB", "RET", "10", "RET", "2", "RET", "1", "RET", "2", "RET", "3", "RET",
                  "4", "ESC", "ESC"},
                 join({kStart,
                       kFormShown,
                       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC", "DISPLAY,ROWLABEL, 1,= 1: ",
                        "DISPLAY,ROWLABEL, 2,= 2: ", "INPUT,X, 1,RC", "INPUT,Y, 1,RC", "INPUT,X, 2,RC",
                        "INPUT,Y, 2,RC", "DISPLAY,TOTAL,= 11.11111111111111 ", "INPUT,CODE,RC"},
                       kMenuAgain}));
}

struct KeyCase {
  const char* what;
  Lines script;    // after the menu choice 1, ending with ESC on a field
  Lines commands;  // after the form is shown, up to the ESC that leaves it
};

TEST(FieldStep, KeysChecksAndOverridesInTheirOrder) {
  const KeyCase cases[] = {
      {"a failing check shows its message and asks the same field; the key is not looked at",
       {"TAB", "", "TAB", "", "FK3", "4", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC", "ERROR,N CANNOT BE GREATER THAN 3.", "INPUT,N,RC"}},
      {"FK5 on a value that fails its check shows the error and does not clear",
       {"TAB", "", "FK5", "-5", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "ERROR,RATE CANNOT BE NEGATIVE.", "INPUT,RATE,RC"}},
      {"a key the field gives its own meaning",
       {"TAB", "", "FK5", "5", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "ERROR,FK5 DOES NOT CLEAR ON RATE.", "INPUT,RATE,RC"}},
      {"FK5 clears and shows the form again from its USE",
       {"FK5", "XY", "ESC"},
       {"INPUT,CODE,RC", "USE,TESTFORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "INPUT,CODE,RC"}},
      {"FK3 in a row computes and comes back to the same element",
       {"TAB", "", "TAB", "", "TAB", "1", "FK3", "9", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC", "DISPLAY,ROWLABEL, 1,= 1: ", "INPUT,X, 1,RC",
        "DISPLAY,TOTAL,= 9 ", "INPUT,X, 1,RC"}},
      {"RET on a row before the last does not compute; TAB on the last field goes to the first",
       {"TAB", "", "TAB", "", "TAB", "2", "RET", "1", "RET", "1", "RET", "1", "TAB", "1", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC",
        "DISPLAY,ROWLABEL, 1,= 1: ", "DISPLAY,ROWLABEL, 2,= 2: ", "INPUT,X, 1,RC", "INPUT,Y, 1,RC",
        "INPUT,X, 2,RC", "INPUT,Y, 2,RC", "INPUT,CODE,RC"}},
      {"a count of 0 asks no rows and computes nothing",
       {"TAB", "", "TAB", "", "RET", "0", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC", "INPUT,CODE,RC"}},
      {"a count that is not whole asks the rows up to it and RET on the last of them computes",
       {"TAB", "", "TAB", "", "RET", "1.5", "RET", "1", "RET", "1", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC", "DISPLAY,ROWLABEL, 1,= 1: ", "INPUT,X, 1,RC",
        "INPUT,Y, 1,RC", "DISPLAY,TOTAL,= 2 ", "INPUT,CODE,RC"}},
      {"a calculation without a defined result shows the ERROR and displays nothing",
       {"TAB", "", "FK3", "100", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "ERROR,RATE CANNOT BE 100% ... CHECK YOUR ENTRIES.",
        "INPUT,RATE,RC"}},
      {"a value line that is not a number stores nothing and asks again",
       {"RET", "", "RET", "12x", "RET", "  ", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,RATE,RC", "INPUT,N,RC"}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Lines script = {"RET", "1"};
    script.insert(script.end(), c.script.begin(), c.script.end());
    script.push_back("ESC");
    expectCommands(script, join({kStart, kFormShown, c.commands, kMenuAgain}));
  }
}

TEST(FieldStep, AnArrayElementAskedAsAFieldOfItsOwn) {
  expectCommands({"RET", "10", "TAB", "250", "FK5", "250", "ESC", "ESC"},
                 join({kStart,
                       {"USE,ELEMENT.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "INPUT,PMT1,1,RC",
                        "DISPLAY,PMT1,2,= 250 ", "DISPLAY,PMT1,3,= 250 ", "INPUT,PMT1,1,RC",
                        "DISPLAY,PMT1,2,= 250 ", "DISPLAY,PMT1,3,= 250 ",
                        // FK5 on a form with nothing to clear shows it again, with the value it holds.
                        "USE,ELEMENT.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "DISPLAY,PMT1,1,= 250 ",
                        "INPUT,PMT1,1,RC"},
                       kMenuAgain}));
}

TEST(FieldStep, EscLeavesTheVariableAtItsOldValueAndValuesSurviveAVisit) {
  // X(1) = 5 is stored; the 7 typed into Y(1) is never read because ESC came with it.
  const ScriptedRun run = runFormTest({"RET", "1", "TAB", "Q", "RET", "10", "RET", "1", "RET", "5", "ESC",
                                       "RET", "1", "FK3", "Q", "ESC", "ESC"});
  ASSERT_EQ(run.fault, "");
  // Shown again, the form shows every value it holds (CODE's text, RATE as entered, in
  // percent), its row labels and the rows up to N; the Y(1) still 0 stays blank.
  const Lines tail(run.commands.end() - 13, run.commands.end());
  EXPECT_EQ(tail, join({kFormShown,
                        {"DISPLAY,CODE,=Q", "DISPLAY,RATE,= 10 ", "DISPLAY,N,= 1 ",
                         "DISPLAY,ROWLABEL, 1,= 1: ", "DISPLAY,X, 1,= 5 ", "INPUT,CODE,RC",
                         "DISPLAY,TOTAL,= 5.555555555555555 ", "INPUT,CODE,RC"},
                        kMenuAgain}));
}

TEST(Pages, ForwardCheckReturningFlagAndRedisplay) {
  expectCommands({"RET", "2", "PGD", "0", "PGD", "5", "PGU", "1", "ESC", "ESC"},
                 join({kStart,
                       {"USE,PAGE1.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V", "INPUT,A,RC",
                        "ERROR,ENTER A FIRST.", "INPUT,A,RC", "USE,PAGE2.AID",
                        "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGU=V", "INPUT,B,RC", "USE,PAGE1.AID",
                        "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V", "DISPLAY,A,= 5 ", "INPUT,A,RC"},
                       kMenuAgain}));
}

TEST(ResultPage, PrintsOnFk9AndShowsThePageAgainOnOtherKeys) {
  const Lines page = {"USE,RESULT.AID", "EXIT,ESC=A,FK9=V,PGD=V,PGU=V", "DISPLAY,DOUBLE,= 0 ",
                      "INPUT,RESUME,RC"};
  ScriptOptions options;
  options.printerContent = "EARLIER REPORT\r\n";
  const ScriptedRun run = runFormTest({"RET", "3", "FK9", "", "RET", "x", "ESC", "ESC"}, options);
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.commands, join({kStart, page, page, page, kMenuAgain}));
  // The report is appended after what the printer file held, with CR LF line ends.
  EXPECT_EQ(run.printerFile, "EARLIER REPORT\r\nRESULT PAGE\r\n");
}

TEST(PrintChoice, EscClosesWithoutPrintingAndAnItemPrintsBeforeClosing) {
  const Lines popup = {"OPEN,PRINTPOP.AID", "EXIT,ESC=A", "MENU,RC"};
  const ScriptedRun run = runFormTest({"RET", "4", "ESC", "RET", "4", "RET", "2", "ESC"});
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.commands, join({kStart, popup, {"CLOSE"}, kMenuAgain, popup, {"CLOSE"}, kMenuAgain}));
  EXPECT_EQ(run.printed, Lines{"RESULT PAGE"});
}

const Lines kWrap1 = {"USE,WRAP1.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V"};
const Lines kWrap2 = {"USE,WRAP2.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V,PGU=V"};
const Lines kWrap3 = {"USE,WRAP3.AID", "EXIT,ESC=A,FK9=V,PGD=V,PGU=V"};

TEST(Pages, AResultPageAmongFormPagesAndPgdOnTheLastPageWrapsToTheFirst) {
  expectCommands({"RET", "5", "PGD", "5", "PGD", "0", "PGD", "7", "PGD", "", "ESC", "ESC"},
                 join({kStart,
                       kWrap1,
                       {"INPUT,A,RC"},
                       kWrap2,
                       // The result page refuses to be entered before B: the user stays on B, unshown.
                       {"INPUT,B,RC", "ERROR,ENTER B FIRST.", "INPUT,B,RC"},
                       kWrap3,
                       {"DISPLAY,THIRD,= 4 ", "INPUT,RESUME,RC"},
                       // Wrapping goes back onto a form page, which shows the value it holds.
                       kWrap1,
                       {"DISPLAY,A,= 5 ", "INPUT,A,RC"},
                       kMenuAgain}));
}

TEST(Pages, PguOntoAFormPageRedisplaysAndFk5GoesBackToTheFirstPage) {
  expectCommands(
      {"RET", "5", "PGD", "60", "PGD", "50", "PGU", "", "FK5", "50", "ESC", "ESC"},
      join({kStart,
            kWrap1,
            {"INPUT,A,RC"},
            kWrap2,
            {"INPUT,B,RC"},
            kWrap3,
            // A stopped calculation displays none of the page's results.
            {"ERROR,A + B ABOVE 100 ... CHECK YOUR ENTRIES.", "INPUT,RESUME,RC"},
            kWrap2,
            {"DISPLAY,B,= 50 ", "INPUT,B,RC"},
            // FK5 on B clears it and the flag, then shows the first page with the A it still holds.
            kWrap1,
            {"DISPLAY,A,= 60 ", "INPUT,A,RC"},
            kMenuAgain}));
}

// KEYS.AID declares its EXIT before its USE.
const Lines kKeysShown = {"EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "USE,KEYS.AID"};

TEST(KeyMeanings, RowColumnKeysAskIfAndAfterStore) {
  const ScriptedRun run = runFormTest({"RET", "6", "RET", "2", "RET", "1.5", "RET", "-4", "FK9", "1.5",
                                       "PGU", "2", "RET", "3", "PGU", "4",   "FK3", "-4", "ESC", "ESC"});
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.commands, join({kStart,
                                kKeysShown,
                                // N = YRS x M is formed and shown as soon as YRS is stored.
                                {"INPUT,M,RC", "INPUT,YRS,RC", "DISPLAY,N,= 3 ", "INPUT,PTINC,RC",
                                 // TAX is not asked while PTINC is not positive: it is set to 0 and shown.
                                 "DISPLAY,TAX,= 0 ",
                                 // FK9 in a row prints that row at once and asks it again; PGU before the
                                 // last row moves on, PGU in the last row goes to the field the column names.
                                 "INPUT,DIV, 1,RC", "INPUT,DIV, 1,RC", "INPUT,DIV, 2,RC", "INPUT,DIV, 3,RC",
                                 "INPUT,PTINC,RC", "DISPLAY,TOTAL,= 4.5 ", "INPUT,PTINC,RC"},
                                kMenuAgain}));
  EXPECT_EQ(run.printed, Lines{"DIVIDEND  1 =   1.50"});
}

TEST(KeyMeanings, AFormWidePrintChoiceAndThePageKeysItLeavesInForce) {
  const Lines popup = {"OPEN,KEYSPRT.AID", "MENU,RC"};
  const Lines closed = {"CLOSE,KEYSPRT.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V,PGU=V"};
  const ScriptedRun run =
      runFormTest({"RET", "6",   "FK9", "0",   "RET", "0.6", "PGU", "1",   "RET", "1",   "RET", "10", "RET",
                   "3",   "RET", "2",   "FK9", "1",   "RET", "1.4", "FK9", "1",   "ESC", "ESC", "ESC"});
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(
      run.commands,
      join({kStart,
            kKeysShown,
            {"INPUT,M,RC"},
            // Item 0.6 is item 1; the pop-up is closed by name before printing, the
            // form's page keys declared again after it, and a stopped calculation prints nothing.
            popup,
            closed,
            {"DISPLAY,TOTAL,= ", "ERROR,PERIODS PER YEAR CANNOT BE 0 ... CHECK YOUR ENTRIES.", "INPUT,M,RC"},
            // PGU, in force but not the form's own page key, acts as RET.
            {"INPUT,YRS,RC", "DISPLAY,N,= 1 ", "INPUT,PTINC,RC", "INPUT,TAX,RC", "INPUT,DIV, 1,RC",
             "DISPLAY,TOTAL,= 5 ", "INPUT,M,RC"},
            popup,
            closed,
            {"DISPLAY,TOTAL,= 5 ", "INPUT,M,RC"},
            popup,
            closed,
            {"INPUT,M,RC"},
            kMenuAgain}));
  EXPECT_EQ(run.printed, (Lines{"*** KEYS TEST ***", "TOTAL =    5.000"}));
}

TEST(RowPages, PagesOfRowsPrintAndWaitAgainAndFk5Restarts) {
  const Lines form = {"USE,SCHEDFORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V", "INPUT,ROWS,RC"};
  // Back from the schedule, the form shows the ROWS it holds.
  const auto formHolding = [](const char* rows) {
    return Lines{"USE,SCHEDFORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V",
                 std::string("DISPLAY,ROWS,= ") + rows + " ", "INPUT,ROWS,RC"};
  };
  const Lines page = {"USE,SCHEDULE.AID", "EXIT,ESC=A,FK5=V,FK9=V,PGD=V,PGU=V"};
  const ScriptedRun run = runFormTest({"RET", "7", "PGD", "4", "FK9", "", "PGD", "",  "RET", "",   "PGD", "2",
                                       "PGU", "",  "PGD", "2", "FK5", "", "PGD", "0", "ESC", "ESC"});
  EXPECT_EQ(run.fault, "");
  const Lines back = {"MESSAGE,BACK FROM THE SCHEDULE"};
  EXPECT_EQ(run.commands,
            join({kStart,
                  form,
                  page,
                  {"DISPLAY,FIRST,= 1 ", "DISPLAY,K, 1,= 1 ", "DISPLAY,K, 2,= 2 ", "DISPLAY,K, 3,= 3 ",
                   "INPUT,EXIT,RC",
                   // FK9 prints and waits again on the same page.
                   "INPUT,EXIT,RC"},
                  page,
                  {"DISPLAY,FIRST,= 4 ", "DISPLAY,K, 1,= 4 ", "INPUT,EXIT,RC"},
                  // Paging past the last row ends the schedule; PGU leaves it too.
                  back,
                  formHolding("4"),
                  page,
                  {"DISPLAY,FIRST,= 1 ", "DISPLAY,K, 1,= 1 ", "DISPLAY,K, 2,= 2 ", "INPUT,EXIT,RC"},
                  back,
                  formHolding("2"),
                  page,
                  {"DISPLAY,FIRST,= 1 ", "DISPLAY,K, 1,= 1 ", "DISPLAY,K, 2,= 2 ", "INPUT,EXIT,RC"},
                  // FK5 on the schedule: the form starts afresh; no rows at all show no page.
                  form,
                  back,
                  form,
                  kMenuAgain}));
  EXPECT_EQ(run.printed, Lines{"ROWS SHOWN  3"});
}

// Three stages from 1 in steps of 0.1: the ceiling is 1.11, the final step
// 0.001. A search ended below zero or beyond the ceiling is refused like any
// calculation without a result: its ERROR, the result blanked, FK9 printing
// nothing. A root less than a step above the
// ceiling truncates to the ceiling: that rate is a result.
TEST(SearchLimit, ASearchEndedAtALimitIsRefusedLikeACalculationWithoutAResult) {
  const Lines form = {"USE,SEARCH.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "INPUT,ROOT,RC"};
  const Lines belowZero = {"DISPLAY,RATE,= ", "ERROR,NO RATE OF 0% OR MORE ... CHECK THE ROOT.",
                           "INPUT,ROOT,RC"};
  const ScriptedRun run = runFormTest({"RET", "8", "FK3", "0.5005", "FK3", "-1", "FK9", "-1", "FK3", "5",
                                       "FK3", "1.1105", "FK9", "5", "FK9", "0.2555", "ESC", "ESC"});
  EXPECT_EQ(run.commands,
            join({kStart,
                  form,
                  {"DISPLAY,RATE,= .5 ", "INPUT,ROOT,RC"},
                  belowZero,
                  belowZero,
                  {"DISPLAY,RATE,= ", "ERROR,RATE ABOVE THE SEARCH LIMIT OF 1.11 ... CHECK THE ROOT.",
                   "INPUT,ROOT,RC", "DISPLAY,RATE,= 1.11 ", "INPUT,ROOT,RC",
                   "DISPLAY,RATE,= ", "ERROR,RATE ABOVE THE SEARCH LIMIT OF 1.11 ... CHECK THE ROOT.",
                   "INPUT,ROOT,RC", "DISPLAY,RATE,= .255 ", "INPUT,ROOT,RC"},
                  kMenuAgain}));
  // Only the search within the limits printed: the refused FK9s printed nothing.
  EXPECT_EQ(run.printed, Lines{"RATE 0.255"});
}

// No figure that is not finite is sent or printed: a kept result whose
// rounding overflows is refused with blank fields, and FK9 prints nothing.
TEST(ComputeStep, AResultItsRoundingCarriesPastTheLargestDoubleIsRefused) {
  const Lines form = {"USE,HUGE.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "INPUT,X,RC"};
  const Lines refused = {"DISPLAY,HUGE,= ", "ERROR,THE RESULTS ARE TOO LARGE TO SHOW ... CHECK YOUR ENTRIES.",
                         "INPUT,X,RC"};
  const ScriptedRun run = runFormTest({"RET", "11", "FK3", "0.5", "FK3", "1", "FK9", "1", "ESC", "ESC"});
  EXPECT_EQ(run.commands, join({kStart,
                                form,
                                {"DISPLAY,HUGE,= 8.98846567431158D+307 ", "INPUT,X,RC"},
                                refused,
                                refused,
                                kMenuAgain}));
  EXPECT_EQ(run.printed, Lines{});
}

TEST(Menu, ItemNumbersExactOrRoundedAndAMenuThatReturnsAfterOneChoice) {
  const Lines rounding = {"USE,ROUNDMENU.AID", "EXIT,ESC=A", "MENU,RC"};
  expectCommands(
      {"RET", "8.6", "RET", "9", "RET", "2.5", "RET", "9", "RET", "1.49", "RET", "9", "RET", "2", "ESC"},
      join({kStart,
            // The test menu compares exactly: 8.6 chooses nothing.
            kMenuAgain,
            rounding,
            {"MESSAGE,ITEM 3"},
            kMenuAgain,
            rounding,
            {"MESSAGE,ITEM 1"},
            kMenuAgain,
            rounding,
            kMenuAgain}));
}

TEST(HandBack, AFailedHandOverShowsTheTopMenuAgain) {
  ScriptOptions options;
  options.programDir = KOBA_TEST_PROGRAM_DIR;
  const ScriptedRun run = runScripted("HANDBACK", {"ESC", "ESC"}, options);
  const Lines menu = {"USE,TOPMENU.AID", "EXIT,ESC=A", "MENU,RC"};
  const Lines refused = {"ERROR,PROGRAM KOBAMENU IS NOT INSTALLED ... CHOOSE ANOTHER ITEM."};
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.commands, join({{"MEMO,TEST.LBR"}, menu, refused, menu, refused, menu}));
  // The engine gone (the script used up), the program ends instead of asking for ever.
  EXPECT_NE(run.exitStatus, 0);
}

TEST(Printer, AnUnwritableDestinationIsReportedAndTheDialogueGoesOn) {
  ScriptOptions options;
  options.printerDestination = "/nonexistent-directory/printer.prn";
  const ScriptedRun run = runFormTest({"RET", "3", "FK9", "", "ESC", "ESC"}, options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.commands,
            join({{"MEMO,TEST.LBR", "ERROR,PRINTER NOT READY ... CHECK KOBA_PRINTER."},
                  kMenuAgain,
                  {"USE,RESULT.AID", "EXIT,ESC=A,FK9=V,PGD=V,PGU=V", "DISPLAY,DOUBLE,= 0 ", "INPUT,RESUME,RC",
                   "ERROR,PRINTER NOT READY ... CHECK KOBA_PRINTER.", "USE,RESULT.AID",
                   "EXIT,ESC=A,FK9=V,PGD=V,PGU=V", "DISPLAY,DOUBLE,= 0 ", "INPUT,RESUME,RC"},
                  kMenuAgain}));
}

TEST(Printer, APipeDestinationReceivesTheReport) {
  const TempDirectory directory;
  const std::string file = (directory.path() / "printer.prn").string();
  ScriptOptions options;
  options.printerDestination = "|cat >> " + file;
  const ScriptedRun run = runFormTest({"RET", "3", "FK9", "", "ESC", "ESC"}, options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(readWholeFile(file), "RESULT PAGE\r\n");
}

}  // namespace
}  // namespace koba::testing
