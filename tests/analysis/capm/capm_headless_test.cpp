// Each CAPM and stock valuation calculator in the real screen engine, reached
// from its main menu item and left back to the main menu with Esc: the key
// scripts are headless/<name>.keys, the approved runs
// tests/golden/KOBAMENU/capm_<name>.screens.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/headless_golden.hpp"

namespace koba::testing {
namespace {

TEST(CapmHeadless, EachCalculatorRunsInTheEngine) {
  for (const char* name :
       {"beta", "sml", "constant_growth", "supernormal", "linked_constant", "linked_supernormal"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkHeadlessGolden(std::filesystem::path(KOBA_HEADLESS_DIR) / (std::string(name) + ".keys"),
                                  std::filesystem::path(KOBA_GOLDEN_DIR) / "KOBAMENU" /
                                      ("capm_" + std::string(name) + ".screens")),
              "");
  }
}

}  // namespace
}  // namespace koba::testing
