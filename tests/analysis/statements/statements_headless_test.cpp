// The five pages in the real screen engine, reached from main menu item 8,
// filled, read, printed from and left with Esc.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/headless_golden.hpp"

namespace koba::testing {
namespace {

TEST(StatementsHeadless, ThePagesRunInTheEngine) {
  EXPECT_EQ(checkHeadlessGolden(std::filesystem::path(KOBA_HEADLESS_DIR) / "statements.keys",
                                std::filesystem::path(KOBA_GOLDEN_DIR) / "KOBAMENU" / "statements_headless.screens"),
            "");
}

}  // namespace
}  // namespace koba::testing
