// Each chart in the real koba and programs, headless at 80x25 (the chart
// keeps to the rows of 80x24), in Braille where the locale is UTF-8 and in
// plain characters under LC_ALL=C, with what F9 printed. KOBA_APPROVE=1
// writes the screens of this run over the approved ones.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/approval.hpp"
#include "tests/support/koba_process.hpp"
#include "tests/support/replace_all.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace koba::testing {
namespace {

const std::filesystem::path kChartDir = KOBA_CHART_TEST_DIR;

struct ChartCase {
  const char* name;  // headless/<name>.keys, golden/<name>.<glyphs>.screens
  const char* program;
};

constexpr ChartCase kCharts[] = {
    {"loan", "KOBAMENU"},         {"portfolio", "KOBAMENU"},  {"black_scholes", "CALLPUT"},
    {"sml", "KOBAMENU"},          {"bond_yield", "BONDRATE"}, {"bond_value", "DURCALC"},
    {"unequal_yield", "RETCALC"}, {"regression", "KOBAMENU"}, {"beta", "KOBAMENU"},
};

struct Glyphs {
  const char* name;
  const char* locale;
};

constexpr Glyphs kGlyphs[] = {{"utf8", "C.UTF-8"}, {"ascii", "C"}};

TEST(ChartHeadless, EachChartInBrailleAndInPlainCharacters) {
  for (const ChartCase& chart : kCharts) {
    for (const Glyphs& glyphs : kGlyphs) {
      SCOPED_TRACE(std::string(chart.name) + " " + glyphs.name);
      TempDirectory dir;
      const KobaResult result = runKoba(KobaLaunch{
          .arguments = {"--headless", (kChartDir / "headless" / (std::string(chart.name) + ".keys")).string(),
                        chart.program},
          .environment = {{"KOBA_PRINTER", "printed.txt"}, {"LC_ALL", glyphs.locale}},
          .workingDirectory = dir.path(),
          .executable = {},
      });
      const std::string actual = result.out + "--- printed ---\n" +
                                 replaceAll(readWholeFile(dir.path() / "printed.txt"), "\r\n", "\n") +
                                 "--- koba's standard error ---\n" + result.err + "--- exit status " +
                                 std::to_string(result.exitCode) + " ---\n";
      EXPECT_EQ(
          checkApproved(kChartDir / "golden" / (std::string(chart.name) + "." + glyphs.name + ".screens"),
                        actual),
          "");
    }
  }
}

}  // namespace
}  // namespace koba::testing
