// KOBAMENU's start, main menu and hand-overs through the scripted engine.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine_contract/command_frame.hpp"
#include "tests/support/scripted_engine.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

using Lines = std::vector<std::string>;
const Lines kMenu = {"USE,KOMENU.AID", "EXIT,ESC=A,FK9=I", "MENU,RC"};

TEST(MainMenu, StartsWithTheExactBytesAndEndsOnEsc) {
  // The second line would only be read by a program that wrongly reads a value after ESC:
  // the scripted engine writes nothing after ESC, so such a program would hang and time out.
  const ScriptedRun run = runScripted("KOBAMENU", {"ESC"});
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.fault, "");
  const std::string expected = std::string("\x13\xff\x01") + "MEMO,KOBA2.LBR" +
                               "\r\x1e\x1e\x1e\x1e\x1e\x01\r\n" + frameCommand("USE,KOMENU.AID") +
                               frameCommand("EXIT,ESC=A,FK9=I") + frameCommand("MENU,RC");
  EXPECT_EQ(run.output, expected);
}

TEST(MainMenu, NumbersWithoutAnActionShowTheMenuAgain) {
  const ScriptedRun run =
      runScripted("KOBAMENU", {"RET", "14", "RET", "0", " RET ", "2.5", "RET", "-1", "ESC"});
  EXPECT_EQ(run.exitStatus, 0);
  Lines expected = {"MEMO,KOBA2.LBR"};
  for (int shown = 0; shown < 5; ++shown) expected.insert(expected.end(), kMenu.begin(), kMenu.end());
  EXPECT_EQ(run.commands, expected);
}

TEST(MainMenu, AChoiceThatIsNotANumberAsksTheMenuAgain) {
  const ScriptedRun run = runScripted("KOBAMENU", {"RET", "two", "ESC"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.commands, (Lines{"MEMO,KOBA2.LBR", kMenu[0], kMenu[1], kMenu[2], "MENU,RC"}));
}

TEST(MainMenu, EndOfInputEndsTheProgramAtOnceWithAFailure) {
  ScriptOptions options;
  options.timeout = std::chrono::milliseconds(1000);
  const ScriptedRun run = runScripted("KOBAMENU", {}, options);
  EXPECT_FALSE(run.timedOut);
  EXPECT_NE(run.exitStatus, 0);
  EXPECT_NE(run.stderrText.find("KOBAMENU: the screen engine closed the console input"), std::string::npos)
      << run.stderrText;
}

TEST(MainMenu, AHandOverKeepsTheProcessAndItsPipes) {
  // The next program is found without regard to case beside the running one.
  // A directory of its own: test runs of other build trees may run at the same time.
  const TempDirectory temporary;
  const auto& directory = temporary.path();
  std::filesystem::copy_file(builtProgramDir() + "/KOBAMENU", directory / "KOBAMENU");
  std::filesystem::copy_file(std::string(KOBA_TEST_PROGRAM_DIR) + "/handover_probe", directory / "zzzKoba1");

  ScriptOptions options;
  options.programDir = directory.string();
  const ScriptedRun run = runScripted("KOBAMENU", {"RET", "1", "ESC"}, options);
  EXPECT_EQ(run.exitStatus, 7);
  EXPECT_EQ(run.commands, (Lines{"MEMO,KOBA2.LBR", kMenu[0], kMenu[1], kMenu[2],
                                 "MESSAGE,PID " + std::to_string(run.pid), "MENU,RC"}));
}

}  // namespace
}  // namespace koba::testing
