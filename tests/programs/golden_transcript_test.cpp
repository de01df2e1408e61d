// Every program of the suite through its real binary and the scripted engine:
// each transcript in tests/golden/<PROGRAM> is a whole session, with its
// commands, replies and printed reports, run and compared whole. The cases are
// looked up when the tests are listed, so a transcript added to a folder runs
// without anything listing it.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

class Transcript : public ::testing::TestWithParam<std::string> {};

TEST_P(Transcript, MatchesTheStoredSession) { EXPECT_EQ(checkGolden(GetParam()), ""); }

INSTANTIATE_TEST_SUITE_P(Golden, Transcript, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           name[name.find('/')] = '_';
                           return name;
                         });

}  // namespace
}  // namespace koba::testing
