// KOBAMENU hands over to each one-form program and the program hands back:
// the transcripts tests/golden/KOBAMENU/handover_*.

#include "tests/support/expect_goldens.hpp"

namespace koba::testing {
namespace {

TEST(MainMenuHandOver, ReachesEachOneFormProgramAndComesBack) { expectGoldens(goldenCases("KOBAMENU", "handover_")); }

}  // namespace
}  // namespace koba::testing
