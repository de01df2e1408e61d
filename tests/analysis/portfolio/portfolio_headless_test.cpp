// Both portfolio forms in the real screen engine, each reached from its main
// menu item, computed, printed and left with Esc.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/headless_golden.hpp"

namespace koba::testing {
namespace {

TEST(PortfolioHeadless, EachFormRunsInTheEngine) {
  // performance_percent_read: a deviation of 22 is read as the fraction it is, and a MESSAGE says so.
  for (const std::string name : {"deviation", "performance", "performance_percent_read"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkHeadlessGolden(std::filesystem::path(KOBA_HEADLESS_DIR) / (name + ".keys"),
                                  std::filesystem::path(KOBA_GOLDEN_DIR) / "KOBAMENU" /
                                      ("portfolio_" + name + "_headless.screens")),
              "");
  }
}

}  // namespace
}  // namespace koba::testing
