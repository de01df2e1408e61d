// The two dividend growth models: their values, the rate test, the entries
// that give no value, and both reports byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/capm/constant_growth.hpp"
#include "analysis/capm/supernormal_growth.hpp"
#include "analysis/capm/valuation_rates.hpp"
#include "kernel/numeric/refusal.hpp"
#include "tests/support/printed_text.hpp"

namespace koba {
namespace {

using testing_support::printedText;

// Checks the two stock valuation models at three levels: the value functions with their refusals,
// the separate test that the required rate exceeds the growth rate, and the reports printed from a
// filled record. The value functions take plain figures and return a result with a refusal that is
// empty on success. The reports read AnalysisState, so the tests store the value there by hand
// before printing.
struct ConstantGrowthCase {
  const char* source;
  double dividend, required, growth;
  double value;  // python3: d * (1 + g / 100) / ((k - g) / 100)
};

TEST(ConstantGrowth, ValueOfTheGrowingDividend) {
  const ConstantGrowthCase cases[] = {
      {"DIV 2, RRET 12, GRATE 7: 2 x 1.07 / 0.05", 2, 12, 7, 42.8},
      {"zero growth is DIV / k: 2 / 0.10", 2, 10, 0, 20},
      {"DIV 1 at the SML's 11 %, GRATE 6: 1.06 / 0.05", 1, 11, 6, 21.2},
      {"a shrinking dividend: 3 x 0.95 / 0.15", 3, 10, -5, 19},
      {"a required rate below the growth rate gives the formula's negative value", 1, 8, 10, -55},
  };
  // The last case divides by a negative difference, 1.1 / -0.02 = -55, and still expects an empty
  // refusal. The value function doesn't judge the order of the rates; requiredRateAboveGrowth
  // does.
  for (const ConstantGrowthCase& c : cases) {
    SCOPED_TRACE(c.source);
    const ConstantGrowthValue result = constantGrowthValue(c.dividend, c.required, c.growth);
    EXPECT_EQ(result.refusal, Refusal{});
    EXPECT_NEAR(result.value, c.value, 1e-9);
  }
}

TEST(ConstantGrowth, EqualRatesOrHugeFiguresGiveNoValue) {
  EXPECT_EQ(constantGrowthValue(2, 0, 0).refusal, undefinedResult(kRatesEqual));  // a freshly cleared form
  EXPECT_EQ(constantGrowthValue(2, 9.5, 9.5).refusal, undefinedResult(kRatesEqual));
  // 1e308 x 1.1 / 0.10 is about 1.1e309, above the largest double of about 1.8e308, so the
  // overflow is refused and no infinity is returned as a value.
  EXPECT_EQ(constantGrowthValue(1e308, 20, 10).refusal, undefinedResult(kValueOutOfRange));
  EXPECT_LE(kRateNotAboveGrowth.size(), 78u);
}

// The comparison is strict, so equal rates fail. It works on signed figures too: 0 passes against
// a growth of -1.
TEST(ValuationRates, TheRequiredRateMustBeAboveTheGrowthRate) {
  EXPECT_FALSE(requiredRateAboveGrowth(8, 8));
  EXPECT_FALSE(requiredRateAboveGrowth(8, 8.0001));
  EXPECT_TRUE(requiredRateAboveGrowth(8.0001, 8));
  EXPECT_FALSE(requiredRateAboveGrowth(11, 11));
  EXPECT_TRUE(requiredRateAboveGrowth(0, -1));
}

TEST(ConstantGrowth, Report) {
  AnalysisState capm;
  capm.DIV = 2;
  capm.RRET = 12;
  capm.GRATE = 7;
  // Stored by hand, as 2 x 1.07 / 0.05, because the report prints VAL from the record.
  capm.VAL = 42.8;
  EXPECT_EQ(printedText(constantGrowthReport(capm)),
            "***                         COMMON STOCK VALUATION                         ***\r\n"
            "***                         ZERO OR CONSTANT GROWTH                        ***\r\n"
            "\r\n"
            "                    Most Recent Dividend =      2.000\r\n"
            "                 Required Rate of Return =     12.000\r\n"
            "                    Expected Growth Rate =      7.000\r\n"
            "\r\n"
            "            Estimated Value of the Stock =     42.800\r\n"
            "\r\n" +
                std::string(76, '-') + "\r\n\r\n");
}

struct SupernormalCase {
  const char* source;
  double required, years;
  // One dividend for each year, the first being paid at the end of year 1 and so discounted once.
  std::vector<double> dividends;
  double growth;
  // The price is the sum of the other two: 1.8495 + 14.3495 = 16.1990 in the first case.
  double presentValue, terminal, price;  // python3, from the formulas written out
};

TEST(SupernormalGrowth, PriceOfTheDividendTableAndTheGrowthAfterIt) {
  const SupernormalCase cases[] = {
      {"REQRATE 12, 2 years of 1.00 and 1.20, GRATE 5: 1/1.12 + 1.2/1.2544, 1.26/(0.07 x 1.2544)",
       12,
       2,
       {1, 1.2},
       5,
       1.8494897959183672,
       14.349489795918368,
       16.198979591836736},
      {"REQRATE 15, 3 years of 2, 2.5 and 3, GRATE 6",
       15,
       3,
       {2, 2.5, 3},
       6,
       5.60203830032054,
       23.23224021259692,
       28.83427851291746},
      {"one year: 1/1.1 + 1.02/(0.08 x 1.1)", 10, 1, {1}, 2, 0.9090909090909091, 11.59090909090909, 12.5},
      {"rows past YEARS are not summed",
       12,
       2,
       {1, 1.2, 99, 99},
       5,
       1.8494897959183672,
       14.349489795918368,
       16.198979591836736},
  };
  // In the first case the growth after the table starts from the last dividend summed, 1.2 x 1.05
  // = 1.26. That is divided by the rate difference 0.07 and discounted over the same two years,
  // 1.12 squared = 1.2544. The case with extra rows must give the same three figures, which shows
  // that YEARS and not the table's length picks the last dividend.
  for (const SupernormalCase& c : cases) {
    SCOPED_TRACE(c.source);
    const SupernormalPrice result = supernormalPrice(c.required, c.years, c.dividends, c.growth);
    EXPECT_EQ(result.refusal, Refusal{});
    EXPECT_NEAR(result.dividendsPresentValue, c.presentValue, 1e-9);
    EXPECT_NEAR(result.terminalPresentValue, c.terminal, 1e-9);
    EXPECT_NEAR(result.price, c.price, 1e-9);
  }
}

struct NoPriceCase {
  const char* source;
  double required, years, growth, dividend;
  std::string_view because;
};

TEST(SupernormalGrowth, EntriesWithoutAPrice) {
  // Each row breaks one rule and keeps the other entries usable, so the reason returned belongs to
  // that rule. In the last row the dividend itself discounts to a finite figure, but dividing by a
  // rate difference of 0.0001 takes the terminal value to about 1e312.
  const NoPriceCase cases[] = {
      {"a freshly cleared form: no years, so no DIVIDEND(n)", 12, 0, 5, 1.5, kYearsNotInTable},
      {"more years than the table's rows", 12, 11, 5, 1.5, kYearsNotInTable},
      {"a part of a year", 12, 2.5, 5, 1.5, kYearsNotInTable},
      {"negative years", 12, -3, 5, 1.5, kYearsNotInTable},
      {"equal rates divide by zero", 7, 3, 7, 1.5, kRatesEqual},
      {"both rates 0", 0, 3, 0, 1.5, kRatesEqual},
      {"-100 % leaves nothing to discount by", -100, 3, 5, 1.5, "REQUIRED RATE CANNOT BE -100%"},
      {"a terminal value beyond a double's range", 12, 1, 11.99, 1e308, kValueOutOfRange},
  };
  for (const NoPriceCase& c : cases) {
    SCOPED_TRACE(c.source);
    // The same dividend fills all ten rows, which makes 11 years the first whole number past the
    // table.
    const std::vector<double> dividends(10, c.dividend);
    EXPECT_EQ(supernormalPrice(c.required, c.years, dividends, c.growth).refusal, undefinedResult(c.because));
    // The ERROR fits the engine's message line.
    EXPECT_LE(undefinedMessage(c.because).size(), 78u);
  }
  // Both ends of the range are allowed: 1 year and the full ten rows.
  EXPECT_TRUE(isSupernormalYears(1));
  EXPECT_TRUE(isSupernormalYears(10));
}

TEST(SupernormalGrowth, Report) {
  AnalysisState capm;
  capm.REQRATE = 12;
  capm.YEARS = 2;
  capm.GRATE = 5;
  // The rows not listed become 0. The report prints as many rows as YEARS says, so they don't
  // appear.
  capm.DIVIDEND = {1, 1.2};
  capm.PRICE = 16.198979591836736;
  EXPECT_EQ(printedText(supernormalReport(capm)),
            "***                        COMMON STOCK VALUATION                          ***\r\n"
            "***                          SUPERNORMAL GROWTH                            ***\r\n"
            "\r\n"
            "             Required Rate of Return =   12.000\r\n"
            "         Years Expected Super Growth =        2\r\n"
            "      Constant Growth Rate Following\r\n"
            "            Supernormal Growth Years =    5.000\r\n"
            "\r\n"
            "                            End of    Supernormal\r\n"
            "                             Year      Dividend\r\n"
            "                               1          1.000\r\n"
            "                               2          1.200\r\n"
            "\r\n"
            "           Estimated Value of Stock =    16.199\r\n"
            "\r\n" +
                std::string(76, '-') + "\r\n\r\n");
}

// Clearing the supernormal form empties its years, growth rate, price and whole dividend table.
// REQRATE stays, and so do RRET and DIV.
TEST(SupernormalGrowth, ClearingKeepsTheRequiredRate) {
  AnalysisState capm;
  capm.REQRATE = 12;
  capm.RRET = 12;
  capm.YEARS = 3;
  capm.GRATE = 5;
  // Fills the table past YEARS = 3, so a clear that stopped at the years entered would leave a 2
  // behind.
  capm.DIVIDEND.fill(2);
  capm.PRICE = 30;
  capm.DIV = 4;
  clearSupernormal(capm);
  EXPECT_EQ(capm.REQRATE, 12);
  EXPECT_EQ(capm.RRET, 12);
  EXPECT_EQ(capm.DIV, 4);
  EXPECT_EQ(capm.YEARS, 0);
  EXPECT_EQ(capm.GRATE, 0);
  EXPECT_EQ(capm.PRICE, 0);
  // A new record counts 0 clears, so 1 means this call was counted once.
  EXPECT_EQ(capm.clears, 1u);
  for (double dividend : capm.DIVIDEND) EXPECT_EQ(dividend, 0);
}

}  // namespace
}  // namespace koba
