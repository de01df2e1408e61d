// RETCALC through its real binary and the scripted engine, reached from
// KOBAMENU's item 6 and left back to it: whole command sequences and printed
// reports, compared with the transcripts in tests/golden/RETCALC.

#include <gtest/gtest.h>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

TEST(RateOfReturnProgram, MatchesItsTranscripts) {
  for (const char* name : {"RETCALC/annuity_computed_and_printed", "RETCALC/annuity_errors",
                           "RETCALC/unequal_computed_and_printed", "RETCALC/unequal_limits",
                           "RETCALC/growth_rate_shared", "RETCALC/values_shared",
                           "RETCALC/growth_below_pv"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkGolden(name), "");
  }
}

}  // namespace
}  // namespace koba::testing
