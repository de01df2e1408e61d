// The growth rate with the figures of its worked cases, its undefined entries
// and its printed lines.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/error_command_length.hpp"
#include "tests/support/report_text.hpp"
#include "time_value/growth_rate/growth_rate.hpp"

namespace koba {
namespace {

struct RateCase {
  const char* what;
  GrowthRateInputs inputs;  // M, YRS, PV, FV
  double effectiveAnnualPercent;
  double periodRatePercent;
};

// Expected figures: the step-down search and both roundings redone in python3.
const RateCase kRateCases[] = {
    {"doubling in 10 yearly periods: 7.1773% a year", {1, 10, 1000, 2000}, 7.177, 7.177},
    {"doubling in 60 months: 1.16194% a month, 14.869% a year", {12, 5, 1000, 2000}, 14.869, 1.162},
    {"trebling in 24 quarters: 4.68394% a quarter", {4, 6, 500, 1500}, 20.094, 4.684},
    {"FV equal to PV: no growth", {12, 5, 1000, 1000}, 0, 0},
    {"FV below PV: the search covers no negative rate", {12, 3, 1000, 500}, 0, 0},
    {"a debt that grows: both values negative", {1, 10, -1000, -2000}, 7.177, 7.177},
};

TEST(GrowthRate, ShowsTheFiguresOfTheWorkedCases) {
  for (const RateCase& c : kRateCases) {
    SCOPED_TRACE(c.what);
    const GrowthRateResults results = growthRate(c.inputs);
    ASSERT_FALSE(results.refusal) << results.refusal.message;
    EXPECT_DOUBLE_EQ(results.periods, c.inputs.periodsPerYear * c.inputs.years);
    EXPECT_DOUBLE_EQ(results.effectiveAnnualPercent, c.effectiveAnnualPercent);
    EXPECT_DOUBLE_EQ(results.periodRatePercent, c.periodRatePercent);
  }
}

TEST(GrowthRate, TruncatesTheRatePerPeriodToTheMillionthBelowIt) {
  for (const RateCase& c : kRateCases) {
    if (c.effectiveAnnualPercent == 0) continue;
    SCOPED_TRACE(c.what);
    const double n = c.inputs.periodsPerYear * c.inputs.years;
    const double growth = c.inputs.futureValue / c.inputs.presentValue;
    const double i = growthRate(c.inputs).periodRate;
    EXPECT_LE(std::pow(1 + i, n), growth);
    EXPECT_GT(std::pow(1 + i + 0.000001, n), growth);
  }
}

TEST(GrowthRate, ARateAbove200PercentStopsWithNoResult) {
  // 10000-fold in 5 years is 530.96% a year; the search reaches no higher than 2.11111.
  const GrowthRateResults tooHigh = growthRate({1, 5, 100, 1000000});
  EXPECT_EQ(tooHigh.refusal, failedCheck("THE RETURN IS GREATER THAN 200% ... CHECK PV AND/OR FV."));
  EXPECT_NEAR(tooHigh.periodRate, 2.11111, 1e-9);
  EXPECT_DOUBLE_EQ(tooHigh.periods, 5);

  // Just above 200% per period (the true rate 2.05) also stops; exactly 200% does not.
  EXPECT_TRUE(growthRate({1, 1, 100, 305}).refusal);
  const GrowthRateResults at200 = growthRate({1, 1, 100, 300});
  ASSERT_FALSE(at200.refusal) << at200.refusal.message;
  EXPECT_DOUBLE_EQ(at200.effectiveAnnualPercent, 200);
}

TEST(GrowthRate, EntriesWithNoRateNameWhatToCheck) {
  const struct {
    GrowthRateInputs inputs;
    const char* because;
  } cases[] = {
      {{0, 5, 1000, 2000}, "PERIODS PER YEAR CANNOT BE 0"},
      {{12, -1, 1000, 2000}, "PERIODS PER YEAR AND YEARS CANNOT BE NEGATIVE"},
      {{-12, 1, 1000, 2000}, "PERIODS PER YEAR AND YEARS CANNOT BE NEGATIVE"},
      {{-12, -1, 1000, 2000}, "PERIODS PER YEAR AND YEARS CANNOT BE NEGATIVE"},
      // Over 0 periods no rate turns PV into FV: (1 + i)^0 is 1 at every rate, so the
      // search would stop at 0 or at its ceiling.
      {{12, 0, 1000, 500}, "THE NUMBER OF PERIODS N (M x YRS) CANNOT BE 0"},
      {{1, 0, 1000, 2000}, "THE NUMBER OF PERIODS N (M x YRS) CANNOT BE 0"},
      {{12, 5, 0, 2000}, "THE PRESENT VALUE CANNOT BE 0"},
      {{12, 5, 1000, -2000}, "PV AND FV MUST HAVE THE SAME SIGN"},
      // 0.99% a period compounded 1e6 times a year goes beyond a double.
      {{1e6, 0.00001, 1000, 1100}, "THE GROWTH RATE IS TOO LARGE TO SHOW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.because);
    const GrowthRateResults results = growthRate(c.inputs);
    EXPECT_EQ(results.refusal, undefinedResult(c.because));
    EXPECT_TRUE(fitsAnErrorCommand(c.because));
    EXPECT_TRUE(results.refusal);
  }
}

// FV below PV has no rate of 0% or more: the below-zero limit, which the form
// refuses. Equal values are a true 0% and meet no limit.
TEST(GrowthRate, FvBelowPvMeetsTheBelowZeroLimit) {
  const struct {
    const char* what;
    GrowthRateInputs inputs;
    SearchLimit limit;
  } cases[] = {
      {"FV below PV", {12, 3, 1000, 500}, SearchLimit::BelowZero},
      {"FV a cent below PV", {1, 1, 1000, 999.99}, SearchLimit::BelowZero},
      {"both negative, FV nearer 0", {1, 10, -1000, -500}, SearchLimit::BelowZero},
      {"FV equal to PV", {12, 5, 1000, 1000}, SearchLimit::None},
      {"FV above PV", {1, 10, 1000, 2000}, SearchLimit::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GrowthRateResults results = growthRate(c.inputs);
    ASSERT_FALSE(results.refusal) << results.refusal.message;
    EXPECT_EQ(results.limit, c.limit);
  }
}

TEST(GrowthRate, LimitsTheYrsFieldTo72Periods) {
  EXPECT_FALSE(growthPeriodsAboveLimit(72));  // M = 12, YRS = 6
  EXPECT_TRUE(growthPeriodsAboveLimit(12 * 6.1));
}

TEST(GrowthRate, ReportPrintsTheRatePerPeriod) {
  const GrowthRateInputs inputs{12, 5, 1000, 2000};
  const Report report = growthRateReport(inputs, growthRate(inputs));
  const char* const expected[] = {
      "***                              GROWTH RATE                                ***",
      "",
      "GIVEN:                                PV =      1000.00",
      "                                      FV =      2000.00",
      "                        Periods Per Year =        12",
      "                                   Years =         5.000",
      "",
      "THEN:                       Growth Rate(%)         1.162",
      "",
      "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - ",
      "",
  };
  EXPECT_EQ(testing::printedLines(report),
            std::vector<std::string>(std::begin(expected), std::end(expected)));
  EXPECT_EQ(std::string(expected[0]).size(), 79u);
}

}  // namespace
}  // namespace koba
