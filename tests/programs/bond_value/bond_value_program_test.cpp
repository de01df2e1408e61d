// DURCALC through its real binary and the scripted engine: every transcript in
// tests/golden/DURCALC, whole command sequences and printed reports. ESC hands
// over to KOBAMENU in the same process, so KOBAMENU's start follows.

#include "tests/support/expect_goldens.hpp"

namespace koba::testing {
namespace {

TEST(BondValueProgram, MatchesItsTranscripts) { expectGoldens(goldenCases("DURCALC")); }

}  // namespace
}  // namespace koba::testing
