// koba's command line as a user meets it: help, version, and a start
// without a terminal, which is refused before any program runs.

#include <gtest/gtest.h>

#include "tests/support/koba_process.hpp"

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

}  // namespace
}  // namespace koba::testing
