// A real program's reports through a print command ("|command"), driven by
// the scripted engine: BONDRATE computes a bond, prints it twice with FK9 and
// hands back to KOBAMENU with ESC.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "held_command.hpp"
#include "tests/support/printed_text.hpp"
#include "tests/support/scripted_engine.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace koba {
namespace {

using koba::testing::readWholeFile;
using testing::runScripted;
using testing::ScriptedRun;
using testing::ScriptOptions;
using testing::TempDirectory;
using testing_support::HeldCommand;

const std::vector<std::string> kPrintTwiceAndLeave{
    "RET", "8", "RET", "950", "RET", "1000", "RET", "10", "RET", "0", "RET", "S",  // computes
    "FK9", "8", "FK9", "8",   "ESC",                                               // BONDRATE
    "ESC",                                                                         // KOBAMENU
};

constexpr std::string_view kNotReady = "ERROR,PRINTER NOT READY ... CHECK KOBA_PRINTER.";

ScriptedRun printThrough(const std::string& command) {
  ScriptOptions options;
  options.printerDestination = "|" + command;
  return runScripted("BONDRATE", kPrintTwiceAndLeave, options);
}

// The commands after each FK9: the ERROR (when printing failed) and the next entry.
std::vector<std::string> afterEachPrint(const ScriptedRun& run) {
  std::vector<std::string> after;
  for (std::size_t i = 0; i + 3 < run.commands.size(); ++i) {
    if (!run.replies[i].empty() && run.replies[i][0] == "FK9") {
      // The calculation shows its two results before the report is printed.
      after.push_back(run.commands[i + 3]);
      if (run.commands[i + 3] == kNotReady && i + 4 < run.commands.size())
        after.back() += " / " + run.commands[i + 4];
    }
  }
  return after;
}

TEST(PrintCommandProgram, EachReportIsARunOfItsOwnWithItsLinesIntact) {
  const TempDirectory dir;
  const ScriptedRun run = printThrough("cat > \"$(mktemp '" + (dir.path() / "run.XXXXXX").string() + "')\"");
  ASSERT_EQ(run.fault, "");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(afterEachPrint(run), (std::vector<std::string>{"INPUT,CRATE,RC", "INPUT,CRATE,RC"}));

  std::vector<std::string> reports;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    reports.push_back(readWholeFile(entry.path()));
  ASSERT_EQ(reports.size(), 2u) << "one run of the command per report";
  // The same session printing to a file gives the reports byte for byte.
  const ScriptedRun toFile = runScripted("BONDRATE", kPrintTwiceAndLeave);
  ASSERT_EQ(toFile.fault, "");
  EXPECT_TRUE(toFile.printerFile.starts_with("***                           YIELD TO MATURITY"));
  EXPECT_EQ(reports[0], reports[1]);
  EXPECT_EQ(reports[0] + reports[1], toFile.printerFile);
}

TEST(PrintCommandProgram, AFailingCommandGivesTheErrorAndTheDialogueGoesOn) {
  for (const char* command :
       {"false", "exit 3", "koba-no-such-print-command", "cat > /dev/full", "echo 'paper jam' >&2; exit 1"}) {
    SCOPED_TRACE(command);
    const ScriptedRun run = printThrough(command);
    ASSERT_EQ(run.fault, "");
    EXPECT_EQ(run.exitStatus, 0);
    const std::string errorThenNext = std::string(kNotReady) + " / INPUT,CRATE,RC";
    EXPECT_EQ(afterEachPrint(run), (std::vector<std::string>{errorThenNext, errorThenNext}));
    EXPECT_EQ(run.commands.back(), "MENU,RC") << "ESC still hands over to KOBAMENU";
    EXPECT_EQ(run.stderrText, "") << "the command's own errors never reach the console";
  }
}

TEST(PrintCommandProgram, ACommandThatKeepsRunningDoesNotHoldUpTheDialogueOrTheHandOver) {
  const TempDirectory dir;
  const HeldCommand held(dir.path());
  const ScriptedRun run = printThrough(held.commandLine());
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(afterEachPrint(run), (std::vector<std::string>{"INPUT,CRATE,RC", "INPUT,CRATE,RC"}));
  EXPECT_EQ(run.commands.back(), "MENU,RC") << "KOBAMENU took over";
  EXPECT_FALSE(held.anyRunEnded()) << "the commands were still waiting when the run ended";
}

}  // namespace
}  // namespace koba
