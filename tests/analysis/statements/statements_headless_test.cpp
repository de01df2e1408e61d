// The five pages in the real screen engine, reached from main menu item 8,
// filled, read, printed from and left with Esc.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/headless_golden.hpp"

namespace koba::testing {
namespace {

TEST(StatementsHeadless, ThePagesRunInTheEngine) {
  // statements_reentry: the balance sheet left with Esc and chosen again shows its values, and PgDn keeps
  // them.
  for (const std::string name : {"statements", "statements_reentry"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkHeadlessGolden(
                  std::filesystem::path(KOBA_HEADLESS_DIR) / (name + ".keys"),
                  std::filesystem::path(KOBA_GOLDEN_DIR) / "KOBAMENU" / (name + "_headless.screens")),
              "");
  }
}

}  // namespace
}  // namespace koba::testing
