// The CAPM and stock valuation calculators through the real KOBAMENU binary:
// each case is a whole scripted session, reached from the main menu and left
// back to it with ESC, with its commands and printed reports, stored under
// tests/golden/KOBAMENU and compared whole.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

class CapmTranscript : public ::testing::TestWithParam<const char*> {};

TEST_P(CapmTranscript, MatchesTheStoredSession) { EXPECT_EQ(checkGolden(std::string("KOBAMENU/") + GetParam()), ""); }

INSTANTIATE_TEST_SUITE_P(KOBAMENU, CapmTranscript,
                         ::testing::Values("capm_beta", "capm_sml", "capm_constant_growth",
                                           "capm_supernormal", "capm_linked_constant", "capm_linked_supernormal"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace koba::testing
