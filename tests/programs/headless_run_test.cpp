// RETCALC and CALLPUT in the real screen engine, without a terminal: each
// reached from KOBAMENU's main menu by koba --headless playing
// headless/<name>.keys, every calculator used, a report printed, and left
// back to the main menu. The screen dumps, the printed reports, koba's
// standard error and the exit status are compared whole with
// tests/golden/<PROGRAM>/headless_from_main_menu.screens; KOBA_APPROVE=1
// writes this run's text over it.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/headless_golden.hpp"

namespace koba::testing {
namespace {

const std::filesystem::path kHeadlessDir = KOBA_HEADLESS_DIR;
const std::filesystem::path kGoldenDir = KOBA_GOLDEN_DIR;

TEST(ProgramsHeadless, EachMenuProgramFromTheMainMenuAndBack) {
  const struct {
    const char* keys;
    const char* golden;
  } cases[] = {
      {"retcalc.keys", "RETCALC/headless_from_main_menu.screens"},
      {"callput.keys", "CALLPUT/headless_from_main_menu.screens"},
      // R typed as 10 and the deviation as 20: read as fractions, and a MESSAGE says so.
      {"callput_percent_read.keys", "CALLPUT/headless_percent_read.screens"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(checkHeadlessGolden(kHeadlessDir / c.keys, kGoldenDir / c.golden), "");
  }
}

}  // namespace
}  // namespace koba::testing
