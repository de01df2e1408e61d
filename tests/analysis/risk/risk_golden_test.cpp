// The risk calculators through the real KOBAMENU and ZZZKOBA2 binaries: each
// case is a whole scripted session with its commands and printed report,
// stored under tests/golden and compared whole. The cases are looked up when
// the test runs, so a new transcript is run without rebuilding.

#include "tests/support/expect_goldens.hpp"

namespace koba::testing {
namespace {

TEST(RiskTranscripts, KobamenuRiskSessions) { expectGoldens(goldenCases("KOBAMENU", "risk_")); }

TEST(RiskTranscripts, ModuleOnlySessions) { expectGoldens(goldenCases("ZZZKOBA2")); }

}  // namespace
}  // namespace koba::testing
