// DURCALC's chart: its curve is the bond's value at each market rate and its
// mark the value the form shows at the rate entered.

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/numeric/rounding.hpp"
#include "programs/bond_value/bond_value_chart.hpp"

namespace koba {
namespace {

// Ten annual coupons of 80 and the face value of 1,000, discounted one by one.
double discountedPayments(double ratePercent) {
  double value = 0;
  for (int year = 1; year <= 10; ++year) value += 80 / std::pow(1 + ratePercent / 100, year);
  return value + 1000 / std::pow(1 + ratePercent / 100, 10);
}

TEST(BondValueChart, MarkIsTheValueShownAndValuesAreTheDiscountedPayments) {
  const BondValueInputs inputs{.marketRatePercent = 9,
                               .couponRatePercent = 8,
                               .years = 10,
                               .maturityValue = 1000,
                               .callPenalty = 0,
                               .paymentFrequency = ""};
  const BondValueResults results = bondValue(inputs);
  const ChartNotice chart = bondValueChart(inputs, results);
  ASSERT_EQ(chart.marks.size(), 1u);
  EXPECT_EQ(chart.marks[0].at, (ChartPoint{9, round3(results.marketValue)}));  // MKTVAL as shown
  const auto& value = chart.series.at(0).points;
  ASSERT_FALSE(value.empty());
  EXPECT_EQ(value.back().x, 19);
  for (std::size_t i : {std::size_t{6}, std::size_t{60}, value.size() - 1}) {
    SCOPED_TRACE(value[i].x);
    EXPECT_NEAR(value[i].y, discountedPayments(value[i].x), 1e-8);
  }
}

}  // namespace
}  // namespace koba
