// ZZZKOBA1 through its real binary and the scripted engine, reached from
// KOBAMENU's item 1 and left back to it with ESC: whole command sequences and
// printed reports, compared with the transcripts in tests/golden/ZZZKOBA1.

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

TEST(TimeValueProgram, HandsOverBothWays) { expectGoldens({"KOBAMENU/handover_zzzkoba1"}); }

TEST(TimeValueProgram, SingleSumsAndAnnuitiesShareTheirValues) {
  expectGoldens({"ZZZKOBA1/single_sums", "ZZZKOBA1/annuities"});
}

TEST(TimeValueProgram, LoanScheduleOnScreenAndOnPaper) {
  expectGoldens({"ZZZKOBA1/loan_schedule", "ZZZKOBA1/loan_printed"});
}

TEST(TimeValueProgram, GrowthRateAndNumberOfPeriodsWithTheirChecks) {
  expectGoldens({"ZZZKOBA1/growth_rate", "ZZZKOBA1/number_of_periods"});
}

TEST(TimeValueProgram, UnequalPaymentStreams) { expectGoldens({"ZZZKOBA1/unequal_payments"}); }

TEST(TimeValueProgram, UndefinedCalculationsShowNoResult) { expectGoldens({"ZZZKOBA1/undefined"}); }

TEST(TimeValueProgram, NumberOfPeriodsChecksSizesAndRefusesMinus100PercentAPeriod) {
  expectGoldens({"ZZZKOBA1/periods_signs_and_rate_floor"});
}

TEST(TimeValueProgram, FiguresReadTheSameOnTheFormAndOnPaper) { expectGoldens({"ZZZKOBA1/figures_rounded_alike"}); }

}  // namespace
}  // namespace koba::testing
