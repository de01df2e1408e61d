// CALLPUT through its real binary and the scripted engine, reached from
// KOBAMENU's item 12 and left back to it: whole command sequences and printed
// reports, compared with the transcripts in tests/golden/CALLPUT.

#include <gtest/gtest.h>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

TEST(OptionProgram, MatchesItsTranscripts) {
  for (const char* name : {"CALLPUT/black_scholes_computed_and_printed", "CALLPUT/implied_volatility_shared"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkGolden(name), "");
  }
}

}  // namespace
}  // namespace koba::testing
