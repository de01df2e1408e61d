// A program that breaks the protocol ends the run: koba stops it, restores
// the terminal, prints one line naming what happened and exits non-zero.

#include <gtest/gtest.h>

#include <algorithm>

#include <csignal>
#include <thread>

#include "tests/engine/fixture_run.hpp"

namespace koba::testing {
namespace {

// The line is given without its line end and without the program's own output before it. Faults of
// the protocol end with 2, a program killed by a signal with 128 plus its number.
struct FaultRun {
  const char* what;
  std::string commands;  // the fixture's script
  std::string line;      // koba's one line on standard error
  int exitCode;
};

TEST(ProtocolFaultRun, EndsWithOneLineNamingTheFault) {
  const std::string fixtures = kFixtureDir.string();
  // In the scripts "> " sends a framed command, while raw writes the text bare. The commands build
  // on each other: a field can only be found lacking once MEMO has named a library and USE a
  // screen of it.
  const std::vector<FaultRun> cases = {
      {"unframed output", "raw hello\n",
       "koba: KOBAMENU wrote a line that is not a framed command: \"hello\"", 2},
      {"an unknown verb", "> FOO,1\n", "koba: KOBAMENU sent an unknown verb: \"FOO,1\"", 2},
      {"a screen the library lacks", "> MEMO,TEST.LBR\n> USE,NOSUCH.AID\n",
       "koba: KOBAMENU asked for a screen that TEST.LBR lacks: \"USE,NOSUCH.AID\"", 2},
      {"a field the screen lacks", "> MEMO,TEST.LBR\n> USE,FORM.AID\n> INPUT,NOSUCH,RC\n",
       "koba: KOBAMENU named a field that FORM.AID lacks: \"INPUT,NOSUCH,RC\"", 2},
      {"an element out of range", "> MEMO,TEST.LBR\n> USE,FORM.AID\n> DISPLAY,VALUE, 4,= 1 \n",
       "koba: KOBAMENU asked for element 4 of VALUE, which has elements 1 to 3: \"DISPLAY,VALUE, 4,= 1 \"",
       2},
      {"a library with a fault", "> MEMO,BROKEN.LBR\n",
       "koba: KOBAMENU sent \"MEMO,BROKEN.LBR\", but the screen library does not load: " + fixtures +
           "/BROKEN.LBR:3: field N at row 30, column 1 lies outside the layout area (rows 1 to 23, columns 1 "
           "to 80)",
       2},
      {"the program killed", "> MEMO,TEST.LBR\nkill\n", "koba: KOBAMENU was killed by SIGKILL",
       128 + SIGKILL},
      {"a fault after a hand-over names the new program", "handover ZZZKOBA2 next.cmds\n",
       "koba: ZZZKOBA2 sent an unknown verb: \"BAD\"", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureRun run;
    const auto script = run.dir().write("run.cmds", "stderr starting\n" + c.commands);
    // Only the hand-over case reads this script. Its fault must be reported under the name
    // ZZZKOBA2, not that of the program koba started first.
    run.dir().write("next.cmds", "> BAD\n");
    const auto keys = run.dir().write("run.keys", "");
    const auto result = runKoba(run.launch(keys, script));
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.err, "starting\n" + c.line + "\n")
        << "the program's own standard error, then koba's line";
    EXPECT_EQ(result.out, "");
  }
}

TEST(ProtocolFaultRun, AnIncludeOutsideTheScreensIsAFaultThatQuotesNothingOfIt) {
  FixtureRun run;
  // The file really exists, so the include can't fail merely for want of it.
  run.dir().write("secret.txt", "root:x:0:0:SECRET\n");
  // The seven steps up lead to the root, where any surplus one stays, and the run's absolute path
  // leads down again to the file.
  run.dir().write("screens/EVIL.LBR",
                  "include ../../../../../../.." + run.dir().path().string() + "/secret.txt\n");
  const auto script = run.dir().write("run.cmds", "> MEMO,EVIL.LBR\n");
  auto launch = run.launch(run.dir().write("run.keys", ""), script);
  // This points at the value after the option, which is replaced and later read again for the
  // expected message. The arguments must not grow in between, or the iterator would dangle.
  const auto screens = std::find(launch.arguments.begin(), launch.arguments.end(), "--screens") + 1;
  *screens = (run.dir().path() / "screens").string();
  const auto result = runKoba(launch);
  EXPECT_EQ(result.exitCode, 2);
  // The message names the library by the path as given but the directory with symbolic links
  // resolved, and the two can differ.
  const std::string canonical = std::filesystem::canonical(run.dir().path() / "screens").string();
  EXPECT_EQ(
      run.withoutRunPath(result.err),
      run.withoutRunPath("koba: KOBAMENU sent \"MEMO,EVIL.LBR\", but the screen library does not load: " +
                         *screens + "/EVIL.LBR:1: include ../../../../../../.." + run.dir().path().string() +
                         "/secret.txt lies outside the screens directory " + canonical + "\n"));
  EXPECT_EQ(result.err.find("SECRET"), std::string::npos);
}

TEST(ProtocolFaultRun, TerminationStopsTheProgramFirst) {
  FixtureRun run;
  const auto script = run.dir().write("run.cmds", "> MEMO,TEST.LBR\n> USE,MENU.AID\nhang\n");
  const auto keys = run.dir().write("run.keys", "dump\n");
  // runKoba() returns only at the end of a run, but here the signal has to arrive in the middle of
  // it.
  KobaProcess koba(run.launch(keys, script));
  // koba has closed the program's input and waits for it to end; it never does.
  std::string log;
  // Waits at most 1000 times 10 ms, about ten seconds, for the program to note that it hangs.
  for (int tries = 0; tries < 1000 && log.find("# hanging") == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    log = run.replies();
  }
  ASSERT_NE(log.find("# hanging"), std::string::npos);
  // "# hanging" has 9 characters and a blank follows, so the program's process id starts at offset
  // 10.
  const pid_t program = std::stoi(log.substr(log.find("# hanging") + 10));
  ::kill(koba.pid(), SIGTERM);
  const auto result = koba.finish();
  EXPECT_EQ(result.exitCode, 128 + SIGTERM);
  EXPECT_EQ(result.err, "koba: stopped by SIGTERM; KOBAMENU was ended\n");
  // Signal 0 delivers nothing and only asks whether the process exists. A zombie still does, so
  // the program must have been reaped as well as ended.
  EXPECT_NE(::kill(program, 0), 0) << "the program is still running";
}

}  // namespace
}  // namespace koba::testing
