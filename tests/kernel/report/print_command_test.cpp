/*
 * Runs real shell commands through PrintCommand::run and checks how a run is reported: Succeeded,
 * Failed with a detail, or StillRunning. What a command received is read back from files it writes
 * into a temporary directory. The wait limit is tested with a HeldCommand, which stays blocked
 * until its destructor runs.
 */
#include "kernel/report/print_command.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "held_command.hpp"
#include "tests/support/printed_text.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace koba {
namespace {

using koba::testing::readWholeFile;
using testing::TempDirectory;
using testing_support::HeldCommand;
using End = PrintCommandRun::End;

TEST(PrintCommand, EachReportIsARunOfItsOwnWithItsLinesIntact) {
  const TempDirectory dir;
  // Every run writes what it read to a file of its own.
  PrintCommand command("cat > \"$(mktemp '" + (dir.path() / "run.XXXXXX").string() + "')\"");
  EXPECT_EQ(command.run("FIRST\r\n\r\n").end, End::Succeeded);
  EXPECT_EQ(command.run("SECOND\r\n").end, End::Succeeded);

  // mktemp picks random names and directory order is unspecified, so the runs are compared without
  // order; a multiset still shows a report delivered twice.
  std::multiset<std::string> runs;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    runs.insert(readWholeFile(entry.path()));
  EXPECT_EQ(runs, (std::multiset<std::string>{"FIRST\r\n\r\n", "SECOND\r\n"}));
}

TEST(PrintCommand, AFailingCommandFailsTheReportAndSaysWhy) {
  const struct {
    const char* command;
    const char* detail;  // what the failure's detail holds
  } cases[] = {
      {"false", "exit status 1"},
      {"exit 3", "exit status 3"},
      {"koba-no-such-print-command", "not found"},
      {"cat > /dev/full", "No space left on device"},
      {"echo 'printer out of paper' >&2; exit 1", "exit status 1: printer out of paper"},
      {"kill -9 $$", "killed by signal 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    PrintCommand command(c.command);
    const PrintCommandRun run = command.run("REPORT\r\n");
    EXPECT_EQ(run.end, End::Failed);
    // Only a part of the detail is compared, because the shell puts its own wording around texts
    // such as "not found".
    EXPECT_NE(run.detail.find(c.detail), std::string::npos) << run.detail;
  }
}

TEST(PrintCommand, ACommandStillRunningAfterTheWaitLimitIsLeftToFinish) {
  const TempDirectory dir;
  // Declared after dir, so it is destroyed first and its destructor still finds the FIFO in the
  // directory.
  const HeldCommand held(dir.path());
  PrintCommand command(held.commandLine(), std::chrono::milliseconds(100));
  EXPECT_EQ(command.run("REPORT\r\n").end, End::StillRunning);
  EXPECT_FALSE(held.anyRunEnded()) << "the command was still waiting";
}

}  // namespace
}  // namespace koba
