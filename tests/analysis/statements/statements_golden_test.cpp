// The financial statement analysis through the real KOBAMENU binary and the
// scripted engine: whole sessions with their commands and printed reports,
// compared with the transcripts in tests/golden.

#include <gtest/gtest.h>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {
namespace {

TEST(StatementAnalysisProgram, MatchesItsTranscripts) {
  for (const char* name :
       {"KOBAMENU/statements_full_pass", "KOBAMENU/statements_checks", "KOBAMENU/statements_pages"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkGolden(name), "");
  }
}

}  // namespace
}  // namespace koba::testing
