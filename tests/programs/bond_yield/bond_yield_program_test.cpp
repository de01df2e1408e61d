// BONDRATE through its real binary and the scripted engine: every transcript in
// tests/golden/BONDRATE, whole command sequences and printed reports. ESC hands
// over to KOBAMENU in the same process, so KOBAMENU's start follows.

#include "tests/support/expect_goldens.hpp"

namespace koba::testing {
namespace {

TEST(BondYieldProgram, MatchesItsTranscripts) { expectGoldens(goldenCases("BONDRATE")); }

}  // namespace
}  // namespace koba::testing
