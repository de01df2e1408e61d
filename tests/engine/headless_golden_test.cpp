// Whole screens of headless runs compared with approved dumps in golden/.
// KOBA_APPROVE=1 writes the screens of this run over the approved ones.

#include <gtest/gtest.h>

#include "tests/engine/fixture_run.hpp"
#include "tests/support/approval.hpp"

namespace koba::testing {
namespace {

// Runs koba without a terminal on key scripts and compares its complete output with approved text
// files, kept in golden beside the fixture directory. One group plays command scripts through the
// fixture program, the other starts the real programs and is skipped where they are not built.
// Output, standard error and exit status are joined into one text, so a change in one of them
// fails the comparison.
const std::filesystem::path kGoldenDir =
    std::filesystem::path(KOBA_TEST_FIXTURE_DIR).parent_path() / "golden";

// checkApproved answers with text, and an empty one means a match; anything else is printed with
// the failure.
void compareWithGolden(const std::string& name, const std::string& actual) {
  EXPECT_EQ(checkApproved(kGoldenDir / (name + ".txt"), actual), "");
}

// The run's directory is new each time, so its path is replaced in standard error; otherwise no
// two runs would match.
std::string describe(const KobaResult& result, const std::string& replies, const FixtureRun& run) {
  return result.out + "--- replies the program read ---\n" + replies + "--- koba's standard error ---\n" +
         run.withoutRunPath(result.err) + "--- exit status " + std::to_string(result.exitCode) + " ---\n";
}

// Each case plays fixtures/<name>.cmds against the keys of fixtures/<name>.keys.
TEST(HeadlessGolden, FixtureScreens) {
  for (const char* name : {"form_fields", "popup_restore", "error_line", "handover"}) {
    SCOPED_TRACE(name);
    // A new run for each name: the fixture opens its reply log for appending, so a shared
    // directory would carry one case's replies into the next.
    FixtureRun run;
    const auto result = runKoba(
        run.launch(kFixtureDir / (std::string(name) + ".keys"), kFixtureDir / (std::string(name) + ".cmds")));
    compareWithGolden(name, describe(result, run.replies(), run));
  }
}

TEST(HeadlessGolden, MainMenuOfKobamenu) {
  if (!std::filesystem::exists(std::filesystem::path(KOBA_BIN_DIR) / "KOBAMENU")) {
    GTEST_SKIP() << "KOBAMENU is not built";
  }
  TempDirectory dir;
  const auto result = runKoba(KobaLaunch{
      .arguments = {"--headless", (kFixtureDir / "main_menu.keys").string()},
      .environment = {{"KOBA_PRINTER", (dir.path() / "printed.txt").string()}},
      .workingDirectory = dir.path(),
      .executable = {},
  });
  compareWithGolden("main_menu", result.out + "--- koba's standard error ---\n" +
                                     replaceAll(result.err, dir.path().string(), "<run>") +
                                     "--- exit status " + std::to_string(result.exitCode) + " ---\n");
  // KOBA_PRINTER was set for this run, so setting it must not be enough to create the file.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "printed.txt")) << "nothing printed, so no printer file";
}

TEST(HeadlessGolden, PrintNoteReportViewerAndHelpInTheRealPrograms) {
  if (!std::filesystem::exists(std::filesystem::path(KOBA_BIN_DIR) / "BONDRATE")) {
    GTEST_SKIP() << "BONDRATE is not built";
  }
  TempDirectory dir;
  // The printer is named relative to the working directory, which keeps the changing path of the
  // run out of the approved text.
  const auto result = runKoba(KobaLaunch{
      .arguments = {"--headless", (kFixtureDir / "print_and_help.keys").string()},
      .environment = {{"KOBA_PRINTER", "printed.txt"}},
      .workingDirectory = dir.path(),
      .executable = {},
  });
  compareWithGolden("print_and_help", result.out + "--- koba's standard error ---\n" + result.err +
                                          "--- exit status " + std::to_string(result.exitCode) + " ---\n");
}

}  // namespace
}  // namespace koba::testing
