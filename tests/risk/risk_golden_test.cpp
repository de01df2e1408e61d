// The risk calculators through the real KOBAMENU and ZZZKOBA2 binaries: each
// case is a whole scripted session with its commands and printed report,
// stored under tests/golden and compared whole.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

class RiskTranscript : public ::testing::TestWithParam<const char*> {};

TEST_P(RiskTranscript, MatchesTheStoredSession) { EXPECT_EQ(checkGolden(GetParam()), ""); }

std::string caseName(const ::testing::TestParamInfo<const char*>& info) {
  const std::string path = info.param;
  return path.substr(path.find('/') + 1);
}

INSTANTIATE_TEST_SUITE_P(KOBAMENU, RiskTranscript,
                         ::testing::Values("KOBAMENU/risk_probability", "KOBAMENU/risk_historic",
                                           "KOBAMENU/risk_regression"),
                         caseName);

INSTANTIATE_TEST_SUITE_P(ZZZKOBA2, RiskTranscript,
                         ::testing::Values("ZZZKOBA2/start_and_end", "ZZZKOBA2/probability_stopped",
                                           "ZZZKOBA2/historic_undefined", "ZZZKOBA2/regression_undefined"),
                         caseName);

}  // namespace
}  // namespace koba::testing
