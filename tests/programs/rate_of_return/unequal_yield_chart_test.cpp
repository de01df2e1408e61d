// The unequal-payment yield's chart: its curve is the net present value the
// search works with, every zero of it is marked, and so is the yield shown.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "kernel/numeric/rounding.hpp"
#include "programs/rate_of_return/unequal_yield_chart.hpp"

namespace koba {
namespace {

// PV 1,000 for 2,300 after one period and -1,320 after two: with x = 1 / (1 + t)
// the value -1,320 x^2 + 2,300 x - 1,000 is -1,320 (x - 1/1.1)(x - 1/1.2),
// so the net present value is 0 at 10 % and at 20 % a period.
constexpr std::array<double, 2> kTwoRoots{2300, -1320};
constexpr std::array<double, 2> kTwoEqual{600, 600};

UnequalYieldInputs twoRootStream() {
  return {.presentValue = 1000, .periodsPerYear = 1, .years = 2, .periods = 2, .payments = kTwoRoots};
}

TEST(UnequalYieldChart, EveryZeroOfAStreamWithTwoRootsIsMarked) {
  const auto zeros = netPresentValueZeros(twoRootStream());
  ASSERT_EQ(zeros.size(), 2u);
  EXPECT_NEAR(zeros[0], 0.1, 1e-10);
  EXPECT_NEAR(zeros[1], 0.2, 1e-10);

  const UnequalYieldInputs conventional{
      .presentValue = 1000, .periodsPerYear = 1, .years = 2, .periods = 2, .payments = kTwoEqual};
  ASSERT_EQ(netPresentValueZeros(conventional).size(), 1u);
  // 600 x + 600 x^2 = 1000: x = (-600 + sqrt(600^2 + 4 x 600 x 1000)) / 1200.
  const double x = (-600 + std::sqrt(600.0 * 600 + 4 * 600 * 1000)) / 1200;
  EXPECT_NEAR(netPresentValueZeros(conventional)[0], 1 / x - 1, 1e-10);
}

TEST(UnequalYieldChart, TheFoundMarkIsTheYieldShownAndPointsTheNetPresentValue) {
  const UnequalYieldInputs inputs = twoRootStream();
  const ReturnResults shown = unequalYield(inputs);
  ASSERT_FALSE(shown.refusal) << shown.refusal.message;
  const ChartNotice chart = unequalYieldChart(inputs, shown);
  ASSERT_EQ(chart.marks.size(), 3u);
  EXPECT_EQ(chart.marks.back().name, "found");
  EXPECT_EQ(chart.marks.back().at.x, shown.periodRate * 100);
  EXPECT_EQ(round3(chart.marks.back().at.x), shown.annualReturnPercent) << "one period a year: RATE itself";
  EXPECT_EQ(shown.annualReturnPercent, 20);

  const auto& npv = chart.series.at(0).points;
  EXPECT_EQ(npv.front().x, -50);
  EXPECT_EQ(npv.back().x, 200);
  for (std::size_t i : {std::size_t{0}, std::size_t{60}, npv.size() - 1}) {
    const double t = npv[i].x / 100;
    SCOPED_TRACE(npv[i].x);
    EXPECT_NEAR(npv[i].y, 2300 / (1 + t) - 1320 / ((1 + t) * (1 + t)) - 1000, 1e-9);
  }
}

}  // namespace
}  // namespace koba
