// Both portfolio forms in the real screen engine, each reached from its main
// menu item, computed, printed and left with Esc.

#include <gtest/gtest.h>

#include "tests/analysis/headless_screens.hpp"

namespace koba::testing {
namespace {

TEST(PortfolioHeadless, EachFormRunsInTheEngine) {
  for (const std::string name : {"deviation", "performance"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkHeadlessRun(name, "portfolio_" + name + "_headless.screens"), "");
  }
}

}  // namespace
}  // namespace koba::testing
