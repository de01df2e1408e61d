// Printing through the real koba and programs to a print command: the note
// or the ERROR on the message line, the viewer holding the copy koba kept,
// and the line at the end; nothing the command writes to its standard error
// reaches the screen or the console, only the end line names it.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/engine/fixture_run.hpp"

namespace koba::testing {
namespace {

int countOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(PrintDestinationRun, APrintCommandThatWorksAndOneThatFails) {
  if (!std::filesystem::exists(std::filesystem::path(KOBA_BIN_DIR) / "BONDRATE")) {
    GTEST_SKIP() << "BONDRATE is not built";
  }
  const struct {
    const char* printer;
    std::vector<std::string> onScreen;
    std::string endLine;
  } cases[] = {
      {"|cat >> piped.txt",
       {"REPORT PRINTED: 17 LINES PIPED TO cat >> piped.txt",
        "=== Report 1 of 1, 17 lines to |cat >> piped.txt ===",
        "***                           YIELD TO MATURITY                            ***"},
       "koba: 1 report piped to cat >> piped.txt\n"},
      {"|printf 'paper %s\\n' jam >&2; exit 1",
       {"PRINTER NOT READY ... CHECK KOBA_PRINTER.", "No report has been printed in this run.",
        "1 report could not be printed to |printf 'paper %s\\n' jam >&2; exit 1.",
        "The last one: exit status 1: paper jam"},
       "koba: printing failed: 1 report not printed to |printf 'paper %s\\n' jam >&2; exit 1 "
       "(exit status 1: paper jam)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printer);
    TempDirectory dir;
    const auto result = runKoba(KobaLaunch{
        .arguments = {"--headless", (kFixtureDir / "print_and_view.keys").string()},
        .environment = {{"KOBA_PRINTER", c.printer}},
        .workingDirectory = dir.path(),
        .executable = {},
    });
    EXPECT_EQ(result.exitCode, 0);
    for (const auto& shown : c.onScreen)
      EXPECT_NE(result.out.find(shown), std::string::npos) << shown << "\n" << result.out;
    EXPECT_EQ(countOf(result.out, "paper jam"), countOf(c.onScreen.back(), "paper jam"))
        << "the command's error shows in the viewer only\n"
        << result.out;
    EXPECT_EQ(result.err, c.endLine);
  }
}

}  // namespace
}  // namespace koba::testing
