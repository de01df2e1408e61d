// The risk calculators through the real KOBAMENU and ZZZKOBA2 binaries: each
// case is a whole scripted session with its commands and printed report,
// stored under tests/golden and compared whole.

#include <gtest/gtest.h>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

class RiskTranscript : public ::testing::TestWithParam<const char*> {};

TEST_P(RiskTranscript, MatchesTheStoredSession) { EXPECT_EQ(checkGolden(GetParam()), ""); }

INSTANTIATE_TEST_SUITE_P(ZZZKOBA2, RiskTranscript,
                         ::testing::Values("ZZZKOBA2/start_and_end", "ZZZKOBA2/probability_stopped",
                                           "ZZZKOBA2/historic_undefined", "ZZZKOBA2/regression_undefined"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(name.find('/') + 1);
                         });

}  // namespace
}  // namespace koba::testing
