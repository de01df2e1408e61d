// The printer file changed under a running session (tmux): removed, replaced
// by an empty file, by a directory, or by a link to a full device, between
// two F9s. Each report goes to the file by its name as it is when printed,
// or is shown as not printed; the viewer and koba's end line say which.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/e2e/terminal_screen.hpp"
#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int linesIn(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(PrinterFileInTerminal, EachReportGoesToTheFileAsItIsNamedWhenPrinted) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const struct {
    const char* name;
    std::function<void(const fs::path&)> change;
    const char* secondNote;
    const char* viewer;  // what F2 shows at its top after the second F9
    const char* endLine;
    int reportsInFile;  // whole bond reports of 17 lines the file holds at the end; -1: not a file
  } cases[] = {
      {"removed", [](const fs::path& file) { fs::remove(file); }, "REPORT PRINTED: 17 LINES TO printed.txt",
       "=== Report 2 of 2, 17 lines to printed.txt ===", "koba: 2 reports appended to printed.txt", 1},
      {"replaced by an empty file",
       [](const fs::path& file) {
         fs::remove(file);
         std::ofstream{file};
       },
       "REPORT PRINTED: 17 LINES TO printed.txt",
       "=== Report 2 of 2, 17 lines to printed.txt ===", "koba: 2 reports appended to printed.txt", 1},
      {"replaced by a directory",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
       },
       "PRINTER NOT READY ... CHECK KOBA_PRINTER.", "1 report could not be printed to printed.txt.",
       "koba: 1 report appended to printed.txt; printing failed: 1 report not printed to printed.txt (Is a "
       "directory)",
       -1},
      {"a link to a full device",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_symlink("/dev/full", file);
       },
       "PRINTER NOT READY ... CHECK KOBA_PRINTER.", "The last one: No space left on device",
       "koba: 1 report appended to printed.txt; printing failed: 1 report not printed to printed.txt (No "
       "space left "
       "on device)",
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    const fs::path file = dir.path() / "printed.txt";
    // Wide enough for the end line on one row.
    TmuxSession session(200, 30, dir.path().string());
    session.type("KOBA_PRINTER=printed.txt " + std::string(KOBA_BIN_DIR) +
                 "/koba BONDRATE; echo KOBA-EXIT=$?");
    session.keys("Enter");
    std::string screen = session.waitFor(shows("Y I E L D   T O   M A T U R I T Y"));
    for (const char* value : {"8", "950", "1000", "10", "0", "S"}) {
      session.type(value);
      session.keys("Enter");
    }
    screen = session.waitFor(shows("8.761"));
    session.keys("F9");
    screen = session.waitFor(shows("REPORT PRINTED: 17 LINES TO printed.txt"));
    ASSERT_TRUE(contains(screen, "REPORT PRINTED: 17 LINES TO printed.txt")) << screen;

    c.change(file);
    // A key first, so the second note is not the first one still standing.
    session.keys("Left");
    screen = session.waitFor([](const std::string& s) { return !contains(s, "REPORT PRINTED"); });
    session.keys("F9");
    screen = session.waitFor(shows(c.secondNote));
    EXPECT_TRUE(contains(screen, c.secondNote)) << screen;
    session.keys("F2");
    screen = session.waitFor(shows("Reports printed in this run"));
    EXPECT_TRUE(contains(screen, c.viewer)) << screen;
    session.keys("Escape");
    session.waitFor([](const std::string& s) { return !contains(s, "Reports printed in this run"); });
    session.keys("Escape");
    screen = session.waitFor(shows("M A I N   M E N U"));
    session.leaveSuite();
    screen = session.waitFor(shows("KOBA-EXIT="));
    EXPECT_TRUE(contains(screen, c.endLine)) << screen;
    if (c.reportsInFile > 0) {
      const std::string text = fileText(file);
      EXPECT_EQ(linesIn(text), 17 * c.reportsInFile) << text;
      EXPECT_TRUE(text.starts_with("***                           YIELD TO MATURITY")) << text;
    }
  }
}

}  // namespace
}  // namespace koba::testing
