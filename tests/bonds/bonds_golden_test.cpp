// BONDRATE, DURCALC and GEOMEAN through their real binaries and the scripted
// engine: whole command sequences and printed reports, compared with the
// transcripts in tests/golden. Each ESC hands over to KOBAMENU in the same
// process, so KOBAMENU's start follows in the transcript.

#include <gtest/gtest.h>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

void expectGoldens(const std::vector<std::string>& cases) {
  ASSERT_FALSE(cases.empty());
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkGolden(name), "");
  }
}

TEST(BondYieldProgram, MatchesItsTranscripts) { expectGoldens(goldenCases("BONDRATE")); }

TEST(BondValueProgram, MatchesItsTranscripts) { expectGoldens(goldenCases("DURCALC")); }

TEST(TimeWeightedProgram, MatchesItsTranscripts) { expectGoldens(goldenCases("GEOMEAN")); }

TEST(MainMenuHandOver, ReachesEachOneFormProgramAndComesBack) { expectGoldens(goldenCases("KOBAMENU", "handover_")); }

}  // namespace
}  // namespace koba::testing
