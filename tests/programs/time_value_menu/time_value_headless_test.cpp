// Each ZZZKOBA1 calculator in the real screen engine, without a terminal:
// koba --headless plays headless/<name>.keys (from the main menu's item 1 to
// the calculator, a worked case computed and printed, Esc back to the main
// menu), and its screen dumps, the printed report, koba's standard error and
// the exit status are compared whole with headless/<name>.screens.
// KOBA_APPROVE=1 re-approves.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/headless_golden.hpp"

namespace koba::testing {
namespace {

const std::filesystem::path kHeadlessDir = KOBA_HEADLESS_DIR;

TEST(TimeValueHeadless, EachCalculatorFromTheMainMenuAndBack) {
  for (const std::string name : {"fv", "pv", "fvoa", "fvad", "pvoa", "pvad", "sfoa", "sfad", "amor", "yld3",
                                 "pmt1", "pmt2", "pmt3", "fvue", "pvue", "carried", "fields_refuse"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkHeadlessGolden(kHeadlessDir / (name + ".keys"), kHeadlessDir / (name + ".screens")), "");
  }
}

}  // namespace
}  // namespace koba::testing
