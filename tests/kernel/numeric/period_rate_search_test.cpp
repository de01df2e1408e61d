#include "kernel/numeric/period_rate_search.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace koba {
namespace {

constexpr double kNoRoot = -1;  // every trial refused: the search ends below 0

// The search's tail as the growth rate and the yields see it, one row a way it ends.
TEST(PeriodRateSearch, TruncatesCapsAndComposesTheYearlyRate) {
  const Refusal above200 = above200Percent("RETURN", "PV AND/OR FV");
  const struct {
    const char* what;
    double root;  // the test accepts every trial at or below it
    double periodsPerYear;
    ZeroTrial zeroTrial;
    Refusal refusal;
    SearchLimit limit;
    double periodRate;
    double annualReturnPercent;
  } cases[] = {
      // 1% a month truncated to the millionth; (1.01)^12 - 1 = 12.6825...%.
      {"monthly", 0.0100004, 12, ZeroTrial::Evaluate, {}, SearchLimit::None, 0.01, 12.683},
      {"exactly 200%", 2, 1, ZeroTrial::Evaluate, {}, SearchLimit::None, 2, 200},
      // Above 2 per period: the rate is kept, no yearly figure is formed.
      {"above 200%", 5, 1, ZeroTrial::Evaluate, above200, SearchLimit::None, 2.11111, 0},
      {"no rate of 0 or more", kNoRoot, 4, ZeroTrial::Evaluate, {}, SearchLimit::BelowZero, 0, 0},
      {"no rate, 0 not tried", kNoRoot, 4, ZeroTrial::EndsStage, {}, SearchLimit::BelowZero, 0, 0},
      // 150% a period over 1000 periods a year has no finite yearly figure.
      {"beyond a double", 1.5, 1000, ZeroTrial::Evaluate, undefinedResult("THE RETURN IS TOO LARGE TO SHOW"),
       SearchLimit::None, 1.5, std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ReturnResults found = searchPeriodRate({.periodsPerYear = c.periodsPerYear,
                                                  .zeroTrial = c.zeroTrial,
                                                  .above200 = above200,
                                                  .tooLarge = "THE RETURN IS TOO LARGE TO SHOW"},
                                                 [&c](double trial) { return trial <= c.root; });
    EXPECT_EQ(found.refusal, c.refusal);
    EXPECT_EQ(found.limit, c.limit);
    EXPECT_NEAR(found.periodRate, c.periodRate, 1e-12);
    EXPECT_EQ(found.annualReturnPercent, c.annualReturnPercent);
  }
}

}  // namespace
}  // namespace koba
