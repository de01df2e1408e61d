// BONDRATE, DURCALC and GEOMEAN in the real screen engine: each reached from
// KOBAMENU's main menu, computed, printed and left back to the main menu by a
// headless key script. The screens koba writes at each dump, the printed
// report, koba's standard error and the exit status are compared whole with
// an approved file; KOBA_APPROVE=1 writes this run's over it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/headless_golden.hpp"

namespace koba::testing {
namespace {

TEST(HeadlessRun, EachOneFormProgramFromTheMainMenuAndBack) {
  const struct {
    const char* program;
    const char* golden;
  } cases[] = {
      {"bondrate", "BONDRATE/headless_from_main_menu.screens"},
      {"durcalc", "DURCALC/headless_from_main_menu.screens"},
      {"durcalc_refused", "DURCALC/headless_refused_blanks.screens"},
      {"geomean", "GEOMEAN/headless_from_main_menu.screens"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_EQ(
        checkHeadlessGolden(std::filesystem::path(KOBA_HEADLESS_DIR) / (std::string(c.program) + ".keys"),
                            std::filesystem::path(KOBA_GOLDEN_DIR) / c.golden),
        "");
  }
}

}  // namespace
}  // namespace koba::testing
