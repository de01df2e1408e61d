// The CAPM and stock valuation calculators through the real KOBAMENU binary:
// each case is a whole scripted session, reached from the main menu and left
// back to it with ESC, with its commands and printed reports, stored as
// tests/golden/KOBAMENU/capm_*.txt and compared whole.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

class CapmTranscript : public ::testing::TestWithParam<std::string> {};

TEST_P(CapmTranscript, MatchesTheStoredSession) { EXPECT_EQ(checkGolden(GetParam()), ""); }

INSTANTIATE_TEST_SUITE_P(KOBAMENU, CapmTranscript, ::testing::ValuesIn(goldenCases("KOBAMENU", "capm_")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(info.param.find('/') + 1);
                         });

}  // namespace
}  // namespace koba::testing
