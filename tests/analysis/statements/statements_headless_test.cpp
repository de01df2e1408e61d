// The five pages in the real screen engine, reached from main menu item 8,
// filled, read, printed from and left with Esc.

#include <gtest/gtest.h>

#include "tests/analysis/headless_screens.hpp"

namespace koba::testing {
namespace {

TEST(StatementsHeadless, ThePagesRunInTheEngine) {
  EXPECT_EQ(checkHeadlessRun("statements", "statements_headless.screens"), "");
}

}  // namespace
}  // namespace koba::testing
