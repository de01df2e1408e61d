// The loan's chart: its figures are the schedule's and its marks the form's.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/time_value/loan/computed_loan.hpp"
#include "time_value/loan/loan_chart.hpp"

namespace koba {
namespace {

const ChartSeries& seriesNamed(const ChartNotice& chart, const std::string& name) {
  for (const auto& series : chart.series) {
    if (series.name == name) return series;
  }
  ADD_FAILURE() << "no series " << name;
  return chart.series.front();
}

TEST(LoanChart, MarksAreTheFormsFiguresAndPointsFollowTheAnnuityFormula) {
  const TimeValueState s = loan(12, 12, 1, 10000);
  const auto chart = loanChart(s);
  ASSERT_TRUE(chart);
  ASSERT_EQ(chart->marks.size(), 2u);
  EXPECT_EQ(chart->marks[0].at, (ChartPoint{0, 10000}));
  EXPECT_EQ(chart->marks[1].at, (ChartPoint{1, s.payment}));  // PMT as the form displays it

  // Closed form, apart from the schedule's recurrence: after k payments at
  // rate i the balance is PV (1+i)^k - PMT ((1+i)^k - 1) / i, and the
  // interest paid is k PMT less the principal repaid, PV less the balance.
  const double i = 0.01;
  const double pmt = 10000 / (1 - std::pow(1.01, -12)) * i;
  const auto& balance = seriesNamed(*chart, "Balance").points;
  const auto& interest = seriesNamed(*chart, "Interest").points;
  const auto& principal = seriesNamed(*chart, "Principal").points;
  const auto& paid = seriesNamed(*chart, "Paid").points;
  ASSERT_EQ(balance.size(), 13u);
  for (int k : {0, 1, 6, 11}) {
    SCOPED_TRACE(k);
    const double owed = 10000 * std::pow(1 + i, k) - pmt * (std::pow(1 + i, k) - 1) / i;
    EXPECT_EQ(balance[k].x, k);
    EXPECT_NEAR(balance[k].y, owed, 1e-8);
    EXPECT_NEAR(principal[k].y, 10000 - owed, 1e-8);
    EXPECT_NEAR(interest[k].y, k * pmt - (10000 - owed), 1e-8);
    EXPECT_NEAR(paid[k].y, k * pmt, 1e-8);
  }
  EXPECT_NEAR(balance[12].y, 0, 1e-8);
}

TEST(LoanChart, SchedulePageMarksItsBalanceForward) {
  const TimeValueState s = loan(12, 12, 2, 10000);
  SchedulePosition page = scheduleStart(s);
  for (int row = 0; row < 12; ++row) nextPayment(page, s);  // the screen's first page
  page.balanceForward = page.balance;  // the second page's BALFWD, as the screen shows it
  const auto chart = scheduleChart(s, page);
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->marks.back().name, "BALFWD");
  EXPECT_EQ(chart->marks.back().at, (ChartPoint{12, page.balanceForward}));
  EXPECT_EQ(seriesNamed(*chart, "Balance").points[12].y, page.balanceForward);
}

TEST(LoanChart, AFractionalLastPaymentEndsTheCurvesAndLongSchedulesAreThinned) {
  const TimeValueState fractional = loan(12, 1, 2.5, 1000);  // three payments, the last shorter
  const ChartNotice fractionalChart = *loanChart(fractional);
  const auto& balance = seriesNamed(fractionalChart, "Balance").points;
  ASSERT_EQ(balance.size(), 4u);
  EXPECT_EQ(balance.back().x, 3);
  EXPECT_NEAR(balance.back().y, 0, 1e-9);

  const TimeValueState thirtyYears = loan(6, 365, 30, 200000);
  const ChartNotice thirtyYearChart = *loanChart(thirtyYears);
  const auto& thinned = seriesNamed(thirtyYearChart, "Balance").points;
  EXPECT_LE(thinned.size(), static_cast<std::size_t>(kMostChartPoints) + 2);
  EXPECT_EQ(thinned.back().x, 365 * 30);

  TimeValueState none = loan(12, 12, 1, 10000);
  none.periods = -3;
  EXPECT_FALSE(loanChart(none));
}

}  // namespace
}  // namespace koba
