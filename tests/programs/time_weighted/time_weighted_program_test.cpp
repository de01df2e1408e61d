// GEOMEAN through its real binary and the scripted engine: every transcript in
// tests/golden/GEOMEAN, whole command sequences and printed reports. ESC hands
// over to KOBAMENU in the same process, so KOBAMENU's start follows.

#include "tests/support/expect_goldens.hpp"

namespace koba::testing {
namespace {

TEST(TimeWeightedProgram, MatchesItsTranscripts) { expectGoldens(goldenCases("GEOMEAN")); }

}  // namespace
}  // namespace koba::testing
