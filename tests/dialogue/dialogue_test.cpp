// The shared dialogue patterns, driven through the test-only calculator
// FORMTEST by the scripted engine: the exact commands each key leads to.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/support/scripted_engine.hpp"

namespace koba::testing {
namespace {

using Lines = std::vector<std::string>;

// What the program sends from its start until the menu waits for a key. The MEMO is sent once, so
// kMenuAgain is the same list without it.
const Lines kStart = {"MEMO,TEST.LBR", "USE,TESTMENU.AID", "EXIT,ESC=A", "MENU,RC"};
const Lines kFormShown = {"USE,TESTFORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V"};
const Lines kMenuAgain = {"USE,TESTMENU.AID", "EXIT,ESC=A", "MENU,RC"};

// The options are taken by value, so setting the program directory here does not change the
// caller's copy. It replaces any directory the caller has set.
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
  // These checks do not stop the test, so a run that broke off still shows how far its commands
  // got.
  const ScriptedRun run = runFormTest(script);
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.commands, expected);
}

TEST(CountAndListForm, AsksTheRowsAndComputesOnRetOfTheLastRow) {
  // A script holds a key and then its value line for each question, except that ESC stands alone.
  // Here "RET", "1" picks the form, then CODE is AB, RATE 10 and N 2, and the two rows get 1, 2
  // and 3, 4. The expected total fits (1 + 2 + 3 + 4) / (1 - 10 / 100) = 11.11. The first ESC
  // leaves the form, the second the menu.
  expectCommands({"RET", "1", "RET", "AB", "RET", "10", "RET", "2", "RET", "1", "RET", "2", "RET", "3",
                  "RET", "4", "ESC", "ESC"},
                 join({kStart, kFormShown,
                       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC", "DISPLAY,ROWLABEL, 1,= 1: ",
                        "DISPLAY,ROWLABEL, 2,= 2: ", "INPUT,X, 1,RC", "INPUT,Y, 1,RC", "INPUT,X, 2,RC",
                        "INPUT,Y, 2,RC", "DISPLAY,TOTAL,= 11.11111111111111 ", "INPUT,CODE,RC"},
                       kMenuAgain}));
}

struct KeyCase {
  const char* what;
  Lines script;     // after the menu choice 1, ending with ESC on a field
  Lines commands;   // after the form is shown, up to the ESC that leaves it
};

TEST(FieldStep, KeysChecksAndOverridesInTheirOrder) {
  // Each case starts on a newly started program, so no value carries over from the case before.
  // With a count of 1.5, row 1 is asked and row 2 is not, and no total follows the RET on Y(1). A
  // RATE of 100 would make the divisor 1 - 100 / 100 = 0, hence the ERROR instead of a DISPLAY. In
  // the last case "12x" makes the program ask RATE again, while a value of blanks lets it go on to
  // N.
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
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC", "DISPLAY,ROWLABEL, 1,= 1: ",
        "DISPLAY,ROWLABEL, 2,= 2: ", "INPUT,X, 1,RC", "INPUT,Y, 1,RC", "INPUT,X, 2,RC", "INPUT,Y, 2,RC",
        "INPUT,CODE,RC"}},
      {"a count of 0 asks no rows and computes nothing",
       {"TAB", "", "TAB", "", "RET", "0", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC", "INPUT,CODE,RC"}},
      {"a count that is not whole asks the rows up to it and never computes on RET",
       {"TAB", "", "TAB", "", "RET", "1.5", "RET", "1", "RET", "1", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,N,RC", "DISPLAY,ROWLABEL, 1,= 1: ", "INPUT,X, 1,RC",
        "INPUT,Y, 1,RC", "INPUT,CODE,RC"}},
      {"a calculation without a defined result shows the ERROR and displays nothing",
       {"TAB", "", "FK3", "100", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "ERROR,RATE CANNOT BE 100% ... CHECK YOUR ENTRIES.", "INPUT,RATE,RC"}},
      {"a value line that is not a number stores nothing and asks again",
       {"RET", "", "RET", "12x", "RET", "  ", "ESC"},
       {"INPUT,CODE,RC", "INPUT,RATE,RC", "INPUT,RATE,RC", "INPUT,N,RC"}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Picks the form on the menu. The ESC that ends the case's own script leaves the form, and the
    // one added below leaves the menu.
    Lines script = {"RET", "1"};
    script.insert(script.end(), c.script.begin(), c.script.end());
    script.push_back("ESC");
    expectCommands(script, join({kStart, kFormShown, c.commands, kMenuAgain}));
  }
}

TEST(FieldStep, AnArrayElementAskedAsAFieldOfItsOwn) {
  // The 250 typed into element 1 is shown in elements 2 and 3, and TAB comes back to element 1,
  // the one element asked. The commands are compared exactly: "PMT1,1" has no blank before the
  // element, unlike "X, 1" in the rows.
  expectCommands({"RET", "5", "TAB", "250", "ESC", "ESC"},
                 join({kStart,
                       {"USE,ELEMENT.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V", "INPUT,PMT1,1,RC",
                        "DISPLAY,PMT1,2,= 250 ", "DISPLAY,PMT1,3,= 250 ", "INPUT,PMT1,1,RC"},
                       kMenuAgain}));
}

TEST(FieldStep, EscLeavesTheVariableAtItsOldValueAndValuesSurviveAVisit) {
  // X(1) = 5 is stored; the 7 typed into Y(1) is never read because ESC came with it.
  const ScriptedRun run = runFormTest(
      {"RET", "1", "TAB", "", "RET", "10", "RET", "1", "RET", "5", "ESC", "RET", "1", "FK3", "", "ESC", "ESC"});
  // Must stop the test on failure, because a run that broke off could have sent fewer than the six
  // commands that are counted back from the end below.
  ASSERT_EQ(run.fault, "");
  const Lines tail(run.commands.end() - 6, run.commands.end());
  // On the second visit FK3 is pressed on the first field, before RATE, N or X is asked again. The
  // total 5 / (1 - 10 / 100) = 5.56 can thus come only from values kept from the first visit, with
  // nothing added for Y(1).
  EXPECT_EQ(tail, join({{"INPUT,CODE,RC", "DISPLAY,TOTAL,= 5.555555555555555 ", "INPUT,CODE,RC"}, kMenuAgain}));
}

TEST(Pages, ForwardCheckReturningFlagAndRedisplay) {
  // PGD with 0 in A is refused and A is asked again; with 5 it leads to the second page. PGU from
  // there returns to the first page, which now shows the 5 before asking A, whereas the first
  // showing had no DISPLAY.
  expectCommands({"RET", "2", "PGD", "0", "PGD", "5", "PGU", "1", "ESC", "ESC"},
                 join({kStart,
                       {"USE,PAGE1.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V", "INPUT,A,RC",
                        "ERROR,ENTER A FIRST.", "INPUT,A,RC", "USE,PAGE2.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGU=V",
                        "INPUT,B,RC", "USE,PAGE1.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V",
                        "DISPLAY,A,= 5 ", "INPUT,A,RC"},
                       kMenuAgain}));
}

TEST(ResultPage, PrintsOnFk9AndShowsThePageAgainOnOtherKeys) {
  const Lines page = {"USE,RESULT.AID", "EXIT,ESC=A,FK9=V,PGD=V,PGU=V", "DISPLAY,DOUBLE,= 0 ",
                      "INPUT,RESUME,RC"};
  ScriptOptions options;
  options.printerContent = "EARLIER REPORT\r\n";
  // The page is expected three times: on entry, after FK9 has printed, and after RET. ESC then
  // returns to the menu.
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
  // Both visits to the pop-up send the same commands, so only the printed lines tell them apart. A
  // single RESULT PAGE shows that the visit ended by ESC printed nothing.
  EXPECT_EQ(run.printed, Lines{"RESULT PAGE"});
}

TEST(Printer, AnUnwritableDestinationIsReportedAndTheDialogueGoesOn) {
  ScriptOptions options;
  options.printerDestination = "/nonexistent-directory/printer.prn";
  const ScriptedRun run = runFormTest({"RET", "3", "FK9", "", "ESC", "ESC"}, options);
  EXPECT_EQ(run.exitStatus, 0);
  // kStart does not fit here, since the ERROR comes between the MEMO and the first menu. The same
  // ERROR comes again at FK9, after which the page is shown anew and the program still ends with
  // status 0.
  EXPECT_EQ(run.commands,
            join({{"MEMO,TEST.LBR", "ERROR,PRINTER NOT READY ... CHECK KOBA_PRINTER."}, kMenuAgain,
                  {"USE,RESULT.AID", "EXIT,ESC=A,FK9=V,PGD=V,PGU=V", "DISPLAY,DOUBLE,= 0 ", "INPUT,RESUME,RC",
                   "ERROR,PRINTER NOT READY ... CHECK KOBA_PRINTER.", "USE,RESULT.AID",
                   "EXIT,ESC=A,FK9=V,PGD=V,PGU=V", "DISPLAY,DOUBLE,= 0 ", "INPUT,RESUME,RC"},
                  kMenuAgain}));
}

TEST(Printer, APipeDestinationReceivesTheReport) {
  const std::string file = ::testing::TempDir() + "/koba-pipe-printer.prn";
  // The command below appends with ">>", so a file left by an earlier run would add its report to
  // this one.
  std::remove(file.c_str());
  ScriptOptions options;
  // The leading "|" makes the rest a command that receives the report on its standard input.
  options.printerDestination = "|cat >> " + file;
  const ScriptedRun run = runFormTest({"RET", "3", "FK9", "", "ESC", "ESC"}, options);
  EXPECT_EQ(run.exitStatus, 0);
  // Opened in binary mode so that CR LF is compared as written. The file is read as soon as the
  // run returns, so the command behind the pipe must have finished by then.
  std::ifstream in(file, std::ios::binary);
  const std::string printed{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(printed, "RESULT PAGE\r\n");
}

}  // namespace
}  // namespace koba::testing
