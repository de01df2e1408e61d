// Both portfolio forms in the real screen engine, each reached from its main
// menu item, computed, printed and left with Esc.

#include <gtest/gtest.h>

#include "tests/analysis/headless_screens.hpp"

namespace koba::testing {
namespace {

TEST(PortfolioHeadless, EachFormRunsInTheEngine) {
  for (const char* name : {"deviation", "performance"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path keys =
        std::filesystem::path(KOBA_PORTFOLIO_HEADLESS_DIR) / (std::string(name) + ".keys");
    const std::filesystem::path approved = std::filesystem::path(KOBA_GOLDEN_KOBAMENU_DIR) /
                                           ("portfolio_" + std::string(name) + "_headless.screens");
    EXPECT_EQ(checkHeadlessRun(keys, approved), "");
  }
}

}  // namespace
}  // namespace koba::testing
