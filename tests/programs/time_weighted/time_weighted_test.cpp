// GEOMEAN's time-weighted return with the figures of its worked examples.

#include <gtest/gtest.h>

#include <vector>

#include "kernel/numeric/rounding.hpp"
#include "programs/time_weighted/time_weighted.hpp"
#include "tests/support/error_command_length.hpp"

namespace koba {
namespace {

// The number of prices sets the year count, and dividends are read at the same index, so they need
// at least as many entries as the prices. Neither array write is checked, so a case may give at
// most kMaxYears prices.
TimeWeightedValues yearsOf(double beginningPrice, const std::vector<double>& prices,
                           const std::vector<double>& dividends) {
  TimeWeightedValues v;
  v.years = static_cast<double>(prices.size());
  v.beginningPrice = beginningPrice;
  for (std::size_t i = 0; i < prices.size(); ++i) {
    v.yearEndPrices[i] = prices[i];
    v.dividends[i] = dividends[i];
  }
  return v;
}

struct ReturnCase {
  const char* what;
  TimeWeightedValues values;
  // The mean is a fraction: the product 1.210963 has the cube root 1.06588, so G is 0.06588 and
  // 6.588 is shown.
  double shownPercent;  // round3(G * 100), as GMEAN shows it
};

TEST(TimeWeightedReturn, ShowsTheFiguresOfTheWorkedExamples) {
  // A year's relative is its price plus dividend over the price before it: (110 + 2) / 100 = 1.12,
  // then (121 + 2) / 110 = 1.118182. In the last case the product is 0.9 * 0 = 0, a defined loss
  // of 100%, because no later year has to divide by that 0.
  const ReturnCase cases[] = {
      // Relatives 1.12, 1.118182 and 0.966942, product 1.210963.
      {"three years with dividends", yearsOf(100, {110, 121, 115}, {2, 2, 2}), 6.588},
      {"one year", yearsOf(50, {55}, {1}), 12},
      {"a fall and an equal rise", yearsOf(100, {90, 100}, {0, 0}), 0},
      {"a last year-end price of 0 loses everything", yearsOf(100, {90, 0}, {0, 0}), -100},
  };
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TimeWeightedResult result = timeWeightedReturn(c.values);
    // A default Refusal stands for a result that is defined.
    EXPECT_EQ(result.refusal, Refusal{});
    EXPECT_DOUBLE_EQ(round3(result.geometricMean * 100), c.shownPercent);
  }
}

TEST(TimeWeightedReturn, ValuesBeyondTheYearCountAreNotUsed) {
  // Three prices set years to 3, so indexes 3 and 4 lie past the count, and the result must equal
  // that of the first worked example.
  TimeWeightedValues v = yearsOf(100, {110, 121, 115}, {2, 2, 2});
  v.yearEndPrices[3] = 0;  // would divide if year 5 were counted
  v.yearEndPrices[4] = 1e6;
  EXPECT_DOUBLE_EQ(round3(timeWeightedReturn(v).geometricMean * 100), 6.588);
}

// A price of 0 is refused only when another year starts from it, and a negative price is named in
// preference to the loss it causes. Each text must match exactly and also fit the command line and
// the bottom row.
TEST(TimeWeightedReturn, PricesThatAreNoPricesAndLossesBeyondAllAreUndefined) {
  struct UndefinedCase {
    TimeWeightedValues values;
    const char* because;
  } const cases[] = {
      {yearsOf(0, {110}, {2}), "THE BEGINNING PRICE (BEGPRICE) MUST BE ABOVE 0"},
      {yearsOf(-100, {110}, {2}), "THE BEGINNING PRICE (BEGPRICE) MUST BE ABOVE 0"},
      {yearsOf(100, {0, 50, 60}, {1, 1, 1}), "PRICE OF YEAR 1 IS 0: YEAR 2 CANNOT START"},
      {yearsOf(100, {90, 0, 60}, {1, 1, 1}), "PRICE OF YEAR 2 IS 0: YEAR 3 CANNOT START"},
      {yearsOf(100, {90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 0, 90}, std::vector<double>(12, 0)),
       "PRICE OF YEAR 11 IS 0: YEAR 12 CANNOT START"},
      // Relatives 1 and -0.5 before: now the negative price itself is named.
      {yearsOf(100, {100, -50}, {0, 0}), "THE PRICE OF YEAR 2 CANNOT BE NEGATIVE"},
      {yearsOf(100, {-10}, {0}), "THE PRICE OF YEAR 1 CANNOT BE NEGATIVE"},
      {yearsOf(100, {-10, 50}, {0, 0}), "THE PRICE OF YEAR 1 CANNOT BE NEGATIVE"},
      // A dividend of -150 on a price of 100 gives the relative -0.5.
      {yearsOf(100, {100}, {-150}), "A YEAR LOSES MORE THAN 100% OF ITS PRICE"},
  };
  for (const UndefinedCase& c : cases) {
    SCOPED_TRACE(c.because);
    EXPECT_EQ(timeWeightedReturn(c.values).refusal, undefinedResult(c.because));
    EXPECT_TRUE(fitsAnErrorCommand(c.because));
  }
}

TEST(TimeWeightedReturn, YearCountsAreWholeNumbersFromOneToTwelve) {
  // Year counts are doubles, so fractions have to be refused as well as values outside the range:
  // 2.5 lies inside it and 12.0001 just beyond.
  const struct {
    double years;
    bool accepted;
  } cases[] = {{1, true},   {12, true},   {7, true},   {0, false},
               {13, false}, {2.5, false}, {-3, false}, {12.0001, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.years);
    EXPECT_EQ(isYearCount(c.years), c.accepted);
  }
}

TEST(TimeWeightedReturn, ClearingKeepsTheStartPriceTheResultAndThePreparedRows) {
  TimeWeightedValues v = yearsOf(100, {110, 121, 115}, {2, 2, 2});
  // The kept fields get values other than 0 first, so that a clear that reached them would show.
  v.preparedRows = 3;
  v.geometricMean = 0.06588;
  clearYears(v);
  EXPECT_EQ(v.years, 0);
  EXPECT_EQ(v.yearEndPrices, (std::array<double, kMaxYears>{}));
  EXPECT_EQ(v.dividends, (std::array<double, kMaxYears>{}));
  EXPECT_EQ(v.beginningPrice, 100);
  EXPECT_EQ(v.geometricMean, 0.06588);
  EXPECT_EQ(v.preparedRows, 3);
}

}  // namespace
}  // namespace koba
