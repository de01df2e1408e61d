// RETCALC's annuity yield with the figures of its worked examples.

#include "programs/rate_of_return/annuity_yield.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/error_command_length.hpp"

namespace koba {
namespace {

struct AnnuityCase {
  const char* what;
  AnnuityYieldInputs inputs;  // M, YRS, PV, PMT
  double annualReturnPercent;
  bool belowZero;
};

// Expected RATE: the exact root by bisection (python3), truncated to the
// millionth, then round3((1 + r)^M x 100 - 100).
const AnnuityCase kAnnuityCases[] = {
    // Root 0.0061834; the exact effective rate 7.6777 would round to 7.678.
    {"monthly, 5 years", {12, 5, 5000, 100}, 7.677, false},
    {"quarterly, 10 years", {4, 10, 1000, 40}, 10.486, false},
    // Root exactly 1.5: the millionth below it still rounds to 150.
    {"one period at 150 %", {1, 1, 100, 250}, 150, false},
    {"three payments of 400 on 1000", {1, 3, 1000, 400}, 9.701, false},
    {"N x PMT equal to PV: a zero yield", {1, 10, 1000, 100}, 0, false},
    {"N x PMT equal to PV, monthly", {12, 5, 6000, 100}, 0, false},
    {"N x PMT below PV: a negative yield", {1, 10, 1500, 100}, 0, true},
};

TEST(AnnuityYield, ShowsTheFiguresOfTheWorkedExamples) {
  for (const AnnuityCase& c : kAnnuityCases) {
    SCOPED_TRACE(c.what);
    const AnnuityYieldResults results = annuityYield(c.inputs);
    ASSERT_FALSE(results.yield.refusal) << results.yield.refusal.message;
    EXPECT_DOUBLE_EQ(results.periods, c.inputs.years * c.inputs.periodsPerYear);
    EXPECT_DOUBLE_EQ(results.yield.annualReturnPercent, c.annualReturnPercent);
    EXPECT_EQ(results.yield.limit == SearchLimit::BelowZero, c.belowZero);
  }
}

TEST(AnnuityYield, TruncatesTheRatePerPeriodToTheMillionthBelowTheRoot) {
  for (const AnnuityCase& c : kAnnuityCases) {
    if (c.belowZero) continue;
    SCOPED_TRACE(c.what);
    const double n = c.inputs.years * c.inputs.periodsPerYear;
    const double target = c.inputs.presentValue / c.inputs.payment;
    const double r = annuityYield(c.inputs).yield.periodRate;
    EXPECT_GE(annuityFactor(r, n), target);
    EXPECT_LT(annuityFactor(r + 0.000001, n), target);
  }
}

TEST(AnnuityYield, BelowZeroTheRateIsZero) {
  // PV above N x PMT: a negative yield, which the search does not follow.
  for (const AnnuityYieldInputs& inputs :
       {AnnuityYieldInputs{12, 1, 1500, 100}, AnnuityYieldInputs{12, 1, 1200.01, 100}}) {
    SCOPED_TRACE(inputs.presentValue);
    const ReturnResults yield = annuityYield(inputs).yield;
    EXPECT_EQ(yield.limit, SearchLimit::BelowZero);
    EXPECT_EQ(yield.periodRate, 0);
    EXPECT_EQ(yield.annualReturnPercent, 0);
    EXPECT_FALSE(std::signbit(yield.annualReturnPercent));
  }
}

TEST(AnnuityYield, RatesAbove200PercentPerPeriodHaveNoResult) {
  const struct {
    const char* what;
    AnnuityYieldInputs inputs;
  } cases[] = {
      {"root 2.1, inside the search's reach", {1, 1, 100, 310}},
      {"root far above the search's reach", {1, 1, 100, 1000}},
      {"PV and PMT of opposite signs", {12, 5, 5000, -100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ReturnResults yield = annuityYield(c.inputs).yield;
    EXPECT_EQ(yield.refusal, failedCheck("THE YIELD IS GREATER THAN 200% ... CHECK PV AND/OR PMT."));
    EXPECT_GT(yield.periodRate, 2);
    EXPECT_LT(yield.periodRate, 2.111111);
  }
}

TEST(AnnuityYield, EntriesWithoutAYieldNameWhatToCheck) {
  const struct {
    AnnuityYieldInputs inputs;
    const char* because;
  } cases[] = {
      {{12, 5, 5000, 0}, "THE PAYMENT CANNOT BE 0"},
      {{0, 5, 5000, 100}, "PERIODS PER YEAR CANNOT BE 0"},
      {{12, -5, 5000, 100}, "PERIODS PER YEAR AND YEARS CANNOT BE NEGATIVE"},
      // Both negative: N = 60 is positive, but (1 + r)^M would discount over -12 periods.
      {{-12, -5, 5000, 100}, "PERIODS PER YEAR AND YEARS CANNOT BE NEGATIVE"},
      // No payments: no rate makes them worth PV (the search would end just below 0).
      {{12, 0, 5000, 100}, "THE NUMBER OF PERIODS N (M x YRS) CANNOT BE 0"},
      {{1e9, 5, 1000, 100}, "THE RETURN IS TOO LARGE TO SHOW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.because);
    const AnnuityYieldResults results = annuityYield(c.inputs);
    EXPECT_EQ(results.yield.refusal, undefinedResult(c.because));
    EXPECT_TRUE(results.yield.refusal);
    EXPECT_TRUE(fitsAnErrorCommand(c.because));
  }
}

}  // namespace
}  // namespace koba
