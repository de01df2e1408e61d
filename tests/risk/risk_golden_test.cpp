// The risk calculators through the real KOBAMENU and ZZZKOBA2 binaries: each
// case is a whole scripted session with its commands and printed report,
// stored under tests/golden and compared whole.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

class RiskTranscript : public ::testing::TestWithParam<std::string> {};

TEST_P(RiskTranscript, MatchesTheStoredSession) { EXPECT_EQ(checkGolden(GetParam()), ""); }

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param.substr(info.param.find('/') + 1);
}

INSTANTIATE_TEST_SUITE_P(KOBAMENU, RiskTranscript, ::testing::ValuesIn(goldenCases("KOBAMENU", "risk_")), caseName);
INSTANTIATE_TEST_SUITE_P(ZZZKOBA2, RiskTranscript, ::testing::ValuesIn(goldenCases("ZZZKOBA2")), caseName);

}  // namespace
}  // namespace koba::testing
