// One run of each risk calculator in the real screen engine, without a
// terminal: koba --headless plays headless/<name>.keys against the program and
// its screen dumps, the printed report and the exit status are compared whole
// with headless/<name>.txt. KOBA_APPROVE=1 writes this run's text over it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/headless_golden.hpp"

namespace koba::testing {
namespace {

const std::filesystem::path kHeadlessDir = KOBA_HEADLESS_DIR;

TEST(RiskHeadless, EachCalculatorRunsInTheEngine) {
  const struct {
    const char* name;
    const char* program;
  } cases[] = {
      {"probability", "KOBAMENU"},
      {"historic", "ZZZKOBA2"},
      {"regression", "KOBAMENU"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    EXPECT_EQ(checkHeadlessGolden(kHeadlessDir / (name + ".keys"), kHeadlessDir / (name + ".txt"), c.program),
              "");
  }
}

}  // namespace
}  // namespace koba::testing
