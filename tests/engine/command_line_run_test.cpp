// koba's command line as a user meets it: help, version, a start without a
// terminal, which is refused before any program runs, and a program that
// cannot be started.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/support/koba_process.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

KobaResult runWith(const std::string& argument) {
  KobaLaunch launch;
  launch.arguments = {argument};
  return runKoba(launch);
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(CommandLineRun, HelpVersionAndNoTerminal) {
  for (const char* help : {"-h", "--help"}) {
    SCOPED_TRACE(help);
    const auto result = runWith(help);
    EXPECT_EQ(result.exitCode, 0);
    for (const char* program :
         {"KOBAMENU", "ZZZKOBA1", "RETCALC", "CALLPUT", "BONDRATE", "DURCALC", "GEOMEAN", "ZZZKOBA2"}) {
      EXPECT_TRUE(contains(result.out, program)) << program << " is not listed\n" << result.out;
    }
    EXPECT_TRUE(contains(result.out, "F3 compute, F5 clear, F9 print")) << result.out;
    EXPECT_TRUE(contains(result.out, "80x24")) << result.out;
  }
  for (const char* version : {"-V", "--version"}) {
    SCOPED_TRACE(version);
    const auto result = runWith(version);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.starts_with("koba ")) << result.out;
  }
  // The test's standard input is /dev/null, its output a pipe.
  const auto result = runWith("GEOMEAN");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err,
            "koba: standard input and output must be a terminal; start koba in one, or give --headless "
            "KEYSCRIPT\n");
  EXPECT_EQ(result.out, "") << "nothing is drawn";
}

// A program file that is there and executable but no program: koba names
// it and the reason, and ends as for any fault, with nothing drawn.
TEST(CommandLineRun, AProgramThatCannotStartIsNamedWithTheReason) {
  TempDirectory programs;
  const auto program = programs.write("KOBAMENU", "not a program\n");
  ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
  TempDirectory work;
  const auto keys = work.write("keys", "dump\n");
  KobaLaunch launch;
  launch.arguments = {"--programs", programs.path().string(), "--headless", keys.string()};
  const auto result = runKoba(launch);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "koba: cannot start " + program.string() + ": Exec format error\n");
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace koba::testing
