// BONDRATE's chart: its curve is the bond's price at each yield and its mark
// the market value at the yield the form shows.

#include <gtest/gtest.h>

#include <cmath>

#include "programs/bond_yield/bond_yield_chart.hpp"

namespace koba {
namespace {

// The price as a sum of discounted payments, apart from the calculator's
// annuity form: 2n half-year coupons of c/2 and the face value at y/2 a period.
double discountedPayments(double couponPercent, double face, double years, double yearlyPercent) {
  const double rate = yearlyPercent / 200;
  double price = 0;
  for (int period = 1; period <= 2 * years; ++period)
    price += face * couponPercent / 200 / std::pow(1 + rate, period);
  return price + face / std::pow(1 + rate, 2 * years);
}

TEST(BondYieldChart, MarkIsTheMarketValueAtTheYieldShownAndPricesAreTheDiscountedPayments) {
  BondYieldValues v;
  v.inputs = {.couponRatePercent = 8,
              .marketValue = 950,
              .maturityValue = 1000,
              .years = 10,
              .callPenalty = 0,
              .paymentFrequency = "S"};
  v.results = bondYield(v.inputs);
  const ChartNotice chart = bondYieldChart(v);
  ASSERT_EQ(chart.marks.size(), 1u);
  EXPECT_EQ(chart.marks[0].at, (ChartPoint{v.results.yieldToMaturityPercent, 950}));
  EXPECT_EQ(chart.marks[0].at.x, 8.761);  // MRATE as the form shows it

  const auto& price = chart.series.at(0).points;
  ASSERT_EQ(price.size(), static_cast<std::size_t>(kBondChartSteps));
  for (std::size_t i : {0u, 59u, 119u}) {
    SCOPED_TRACE(price[i].x);
    EXPECT_NEAR(price[i].y, discountedPayments(8, 1000, 10, price[i].x), 1e-8);
  }
  // At the coupon rate the bond is priced at par.
  for (const auto& point : price) {
    if (std::fabs(point.x - 8) < 1e-12) {
      EXPECT_NEAR(point.y, 1000, 1e-9);
    }
  }
}

}  // namespace
}  // namespace koba
