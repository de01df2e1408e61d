// BONDRATE, DURCALC and GEOMEAN through their real binaries and the scripted
// engine: whole command sequences and printed reports, compared with the
// transcripts in tests/golden. Each ESC hands over to KOBAMENU in the same
// process, so KOBAMENU's start follows in the transcript.

#include <gtest/gtest.h>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

void expectGoldens(std::initializer_list<const char*> cases) {
  for (const char* name : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkGolden(name), "");
  }
}

TEST(BondYieldProgram, MatchesItsTranscripts) {
  expectGoldens({"BONDRATE/computed_and_printed", "BONDRATE/annual_keys", "BONDRATE/search_limits",
                 "BONDRATE/limit_message_cleared"});
}

TEST(BondValueProgram, MatchesItsTranscripts) {
  expectGoldens({"DURCALC/computed_and_printed", "DURCALC/undefined", "DURCALC/out_of_range"});
}

TEST(TimeWeightedProgram, MatchesItsTranscripts) {
  expectGoldens({"GEOMEAN/computed_and_printed", "GEOMEAN/undefined", "GEOMEAN/out_of_range"});
}

TEST(MainMenuHandOver, ReachesEachOneFormProgramAndComesBack) {
  expectGoldens({"KOBAMENU/handover_geomean", "KOBAMENU/handover_durcalc", "KOBAMENU/handover_bondrate"});
}

}  // namespace
}  // namespace koba::testing
