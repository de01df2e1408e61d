// Every search of the suite against an exact reference: the grid rate found
// is the largest millionth the exact test accepts (worked in whole numbers,
// exact_decimal.hpp), and the figure computed from it reads the same on the
// screen and on paper as the exact decimal figure rounded half away from zero.
// Rows: the worked figures of the calculators, the grid ties that binary
// arithmetic used to turn (a millionth digit of 5 read as a 3-decimal percent),
// their neighbours, rates exactly on a grid point, 0 % and 200 %.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/number_text.hpp"
#include "kernel/engine_link/number_text.hpp"
#include "kernel/report/using_mask.hpp"
#include "programs/bond_yield/bond_yield.hpp"
#include "programs/options/black_scholes.hpp"
#include "programs/options/implied_volatility.hpp"
#include "programs/rate_of_return/annuity_yield.hpp"
#include "programs/rate_of_return/unequal_yield.hpp"
#include "tests/consistency/exact_decimal.hpp"
#include "time_value/growth_rate/growth_rate.hpp"

namespace koba::testing {
namespace {

constexpr long long kUnitsPerOne = 1'000'000;  // the searches' final step is a millionth
constexpr int kGridDecimals = 6;

const Whole kOne = Whole(kUnitsPerOne);

// Whole cents of an amount written with at most two decimals, and ten-thousandths of one with four.
Whole cents(double amount) { return Whole(static_cast<std::uint64_t>(std::llround(amount * 100))); }
Whole tenThousandths(double amount) {
  return Whole(static_cast<std::uint64_t>(std::llround(amount * 10000)));
}

// The grid point the calculator found, in millionths, checked against the
// exact one. A row whose exact root is a grid point may say that the binary
// test refuses it: the test's formula, worked in doubles, comes out a unit in
// the last place on the wrong side, and the search takes the grid point below.
void expectGridPoint(double found, long long exactUnits, bool binaryRefusesExactRoot) {
  const long long expected = binaryRefusesExactRoot ? exactUnits - 1 : exactUnits;
  EXPECT_EQ(found, double(expected) / kUnitsPerOne) << "exact grid point " << exactUnits;
}

// The largest millionth j in [0, ceiling] that `accepts` (true at and below
// the root), found by bisection, or nothing when it accepts none.
std::optional<long long> largestAccepted(long long ceilingUnits,
                                         const std::function<bool(long long j)>& accepts) {
  if (!accepts(0)) return std::nullopt;
  long long low = 0;
  long long high = ceilingUnits + 1;  // refused, or past the search's reach
  if (accepts(ceilingUnits)) return ceilingUnits;
  while (high - low > 1) {
    const long long middle = (low + high) / 2;
    (accepts(middle) ? low : high) = middle;
  }
  return low;
}

// (1 + j / 10^6)^M - 1 in percent, rounded: ((10^6 + j)^M - 10^(6M)) x 100 / 10^(6M).
std::string compoundedPercent(long long j, int periodsPerYear, int decimals) {
  const Whole grown = power(Whole(kUnitsPerOne + j), periodsPerYear);
  const Whole start = power(kOne, periodsPerYear);
  return roundedDecimal((grown - start) * Whole(100), kGridDecimals * periodsPerYear, decimals);
}

// j / 10^6 in percent (times `factor`), rounded.
std::string gridPercent(long long j, int factor, int decimals) {
  return roundedDecimal(Whole(static_cast<std::uint64_t>(j * factor)) * Whole(100), kGridDecimals, decimals);
}

// A figure as the form shows it (the engine rounding the DISPLAY text into a
// picture of three decimals) and as the report prints it, both trimmed.
struct Readings {
  std::string screen;
  std::string paper;
};

std::string trimmed(const std::string& text) { return text.substr(text.find_first_not_of(' ')); }

Readings readings(double figure, int decimals) {
  const std::string sent = valueText(figure);
  const std::string number =
      sent.substr(sent.front() == ' ' ? 1 : 0, sent.size() - 1 - (sent.front() == ' '));
  const std::string mask = "######." + std::string(static_cast<std::size_t>(decimals), '#');
  return {trimmed(engine::showNumber(number, {.width = 12, .decimals = decimals})),
          trimmed(fillMask(mask, {figure}))};
}

void expectReads(double figure, const std::string& exact, const char* expected, int decimals = 3) {
  const Readings r = readings(figure, decimals);
  EXPECT_EQ(r.paper, exact) << "printed";
  EXPECT_EQ(r.screen, exact) << "shown";
  if (expected != nullptr) {
    EXPECT_EQ(exact, expected) << "the worked figure";
  }
}

struct GrowthCase {
  const char* source;
  int periodsPerYear;
  int years;
  double presentValue;
  double futureValue;
  const char* rate;         // RATE shown, % a year; nullptr: the exact reference alone
  const char* printedRate;  // % a period
  bool binaryRefusesExactRoot = false;
};

const GrowthCase kGrowthCases[] = {
    {"worked: doubling in 10 years", 1, 10, 1000, 2000, "7.177", "7.177"},
    {"worked: doubling in 60 months", 12, 5, 1000, 2000, "14.869", "1.162"},
    {"grid tie: i = 0.002845, RATE once .284", 1, 2, 100, 100.57, "0.285", "0.285"},
    {"neighbour below", 1, 2, 100, 100.56, nullptr, nullptr},
    {"neighbour above", 1, 2, 100, 100.58, nullptr, nullptr},
    {"root exactly on the grid tie 0.002845", 1, 1, 100000, 100284.5, "0.285", "0.285"},
    {"root exactly 0.05 over two periods", 1, 2, 100, 110.25, "5.000", "5.000"},
    {"grid 0.005 compounded twice: 1.0025 a tie", 2, 1, 100, 101.0025, "1.003", "0.500"},
    {"grid 0.000005: a tie in the last place", 1, 1, 100000, 100000.5, "0.001", "0.001"},
    {"worked: FV equal to PV", 12, 5, 1000, 1000, "0.000", "0.000"},
    {"worked: FV below PV, no negative rate", 12, 3, 1000, 500, "0.000", "0.000"},
    {"200 % a period exactly", 1, 1, 100, 300, "200.000", "200.000"},
};

void expectExactGrowthRate(const GrowthCase& c) {
  const int periods = c.periodsPerYear * c.years;
  const Whole pv = tenThousandths(c.presentValue);
  const Whole fv = tenThousandths(c.futureValue);
  // (1 + t)^N <= FV / PV, times 10^(6N) x PV.
  const auto accepts = [&](long long j) {
    return power(Whole(kUnitsPerOne + j), periods) * pv <= fv * power(kOne, periods);
  };
  const long long j = largestAccepted(2'111'110, accepts).value_or(0);
  const GrowthRateResults results = growthRate({.periodsPerYear = double(c.periodsPerYear),
                                                .years = double(c.years),
                                                .presentValue = c.presentValue,
                                                .futureValue = c.futureValue});
  ASSERT_FALSE(results.refusal) << results.refusal.message;
  expectGridPoint(results.periodRate, j, c.binaryRefusesExactRoot);
  const long long found = std::llround(results.periodRate * kUnitsPerOne);
  {
    SCOPED_TRACE("RATE");
    expectReads(results.effectiveAnnualPercent, compoundedPercent(found, c.periodsPerYear, 3), c.rate);
  }
  {
    SCOPED_TRACE("growth rate printed");
    expectReads(results.periodRatePercent, gridPercent(found, 1, 3), c.printedRate);
  }
}

TEST(SearchFigures, GrowthRateAgreesWithExactDecimalArithmetic) {
  for (const GrowthCase& c : kGrowthCases) {
    SCOPED_TRACE(c.source);
    expectExactGrowthRate(c);
  }
}

TEST(SearchFigures, GrowthAbove200PercentIsRefused) {
  // Just above 200 % a period, and the worked 1,000,000 from 100 in 5 years.
  for (const GrowthRateInputs inputs :
       {GrowthRateInputs{1, 1, 100, 300.01}, GrowthRateInputs{1, 5, 100, 1000000}}) {
    SCOPED_TRACE(inputs.futureValue);
    const GrowthRateResults results = growthRate(inputs);
    EXPECT_EQ(results.refusal, failedCheck("THE RETURN IS GREATER THAN 200% ... CHECK PV AND/OR FV."));
  }
}

// A RETCALC yield: its grid point, and the annual return shown and printed
// from the grid point it found.
void expectReturn(const ReturnResults& yield, long long exactUnits, bool binaryRefusesExactRoot,
                  int periodsPerYear, const char* rate) {
  ASSERT_FALSE(yield.refusal) << yield.refusal.message;
  expectGridPoint(yield.periodRate, exactUnits, binaryRefusesExactRoot);
  const long long found = std::llround(yield.periodRate * kUnitsPerOne);
  expectReads(yield.annualReturnPercent, compoundedPercent(found, periodsPerYear, 3), rate);
}

struct AnnuityCase {
  const char* source;
  int periodsPerYear;
  int years;
  double presentValue;
  double payment;
  const char* rate;
  bool binaryRefusesExactRoot = false;
};

const AnnuityCase kAnnuityCases[] = {
    {"worked: 60 payments of 100 for 5000", 12, 5, 5000, 100, "7.677"},
    {"worked: 40 quarters of 40 for 1000", 4, 10, 1000, 40, "10.486"},
    // a(1.5) = 0.4 = 100 / 250 exactly; in doubles a(1.5) comes out just below 0.4.
    {"worked: 250 a year later for 100, 150 %", 1, 1, 100, 250, "150.000", true},
    {"worked: 400 three times for 1000", 1, 3, 1000, 400, "9.701"},
    {"grid tie: 0.216505, RATE once 21.65", 1, 5, 100, 34.66, "21.651"},
    {"neighbour below", 1, 5, 100, 34.65, nullptr},
    {"neighbour above", 1, 5, 100, 34.67, nullptr},
    {"worked: PV equal to N x PMT, a zero yield", 12, 1, 1200, 100, "0.000"},
    {"200 % a period exactly", 1, 1, 100, 300, "200.000"},
};

void expectExactAnnuityYield(const AnnuityCase& c) {
  const int periods = c.periodsPerYear * c.years;
  const Whole pv = cents(c.presentValue);
  const Whole pmt = cents(c.payment);
  // a(t) = (1 - (1 + t)^-N) / t >= PV / PMT, times t (1 + t)^N 10^(6N) PMT; t = 0 is never tried.
  const auto accepts = [&](long long j) {
    if (j == 0) return true;
    const Whole grown = power(Whole(kUnitsPerOne + j), periods);
    return pmt * (grown - power(kOne, periods)) * kOne >= pv * Whole(static_cast<std::uint64_t>(j)) * grown;
  };
  const long long j = largestAccepted(2'111'110, accepts).value_or(0);
  const AnnuityYieldResults results = annuityYield({.periodsPerYear = double(c.periodsPerYear),
                                                    .years = double(c.years),
                                                    .presentValue = c.presentValue,
                                                    .payment = c.payment});
  expectReturn(results.yield, j, c.binaryRefusesExactRoot, c.periodsPerYear, c.rate);
}

TEST(SearchFigures, AnnuityYieldAgreesWithExactDecimalArithmetic) {
  for (const AnnuityCase& c : kAnnuityCases) {
    SCOPED_TRACE(c.source);
    expectExactAnnuityYield(c);
  }
}

struct UnequalCase {
  const char* source;
  double presentValue;
  int periodsPerYear;
  std::vector<double> payments;
  const char* rate;
  bool binaryRefusesExactRoot = false;
};

const UnequalCase kUnequalCases[] = {
    {"worked: 300, 400, 500 for 1000", 1000, 1, {300, 400, 500}, "8.896"},
    {"worked: 400 three times, as the annuity", 1000, 1, {400, 400, 400}, "9.701"},
    {"worked: twelve quarters of 100", 1000, 4, std::vector<double>(12, 100), "12.214"},
    {"worked: less back than PV, no negative return", 1000, 1, {300, 300, 300}, "0.000"},
    {"root exactly on the grid tie 0.002845", 100, 1, {100.2845}, "0.285"},
    // 121 / 1.1^2 = 100 exactly; in doubles 1.1^2 is 1.2100000000000002 and the sum falls short.
    {"root exactly 0.1 a period", 100, 1, {0, 121}, "10.000", true},
};

TEST(SearchFigures, UnequalPaymentYieldAgreesWithExactDecimalArithmetic) {
  for (const UnequalCase& c : kUnequalCases) {
    SCOPED_TRACE(c.source);
    const int periods = static_cast<int>(c.payments.size());
    const auto units = tenThousandths;
    // S(t) >= PV, times (1 + t)^N 10^(6N): the sum of p_k (10^6 + j)^(N - k) 10^(6k).
    const auto accepts = [&](long long j) {
      Whole sum;
      for (int k = 1; k <= periods; ++k) {
        sum = sum + units(c.payments[k - 1]) * power(Whole(kUnitsPerOne + j), periods - k) * power(kOne, k);
      }
      return sum >= units(c.presentValue) * power(Whole(kUnitsPerOne + j), periods);
    };
    const long long j = largestAccepted(2'111'110, accepts).value_or(0);
    const ReturnResults results = unequalYield({.presentValue = c.presentValue,
                                                .periodsPerYear = double(c.periodsPerYear),
                                                .years = double(periods) / c.periodsPerYear,
                                                .periods = double(periods),
                                                .payments = c.payments});
    expectReturn(results, j, c.binaryRefusesExactRoot, c.periodsPerYear, c.rate);
  }
}

struct BondCase {
  const char* source;
  BondYieldInputs inputs;  // CRATE (whole %), MKTVAL, MVAL, N (whole years), PREMIUM, ANINT
  const char* yieldToMaturity;
  const char* currentYield;  // from CRATE x MVAL / MKTVAL, rounded by hand
};

const BondCase kBondCases[] = {
    {"worked: semiannual at 950", {8, 950, 1000, 10, 0, "S"}, "8.761", "8.421"},
    {"worked: annual at 950", {8, 950, 1000, 10, 0, ""}, "8.771", "8.421"},
    {"worked: at par, the root 0.08 on the grid", {8, 1000, 1000, 10, 0, ""}, "8.000", "8.000"},
    {"worked: price equal to the redemption", {8, 1050, 1000, 5, 50, "S"}, "7.619", "7.619"},
    {"worked: beyond the search's reach", {8, 100, 1000, 10, 0, ""}, "41.111", "80.000"},
    {"grid tie: 0.095395, MRATE once 9.539", {12, 1163.25, 1000, 11, 0, ""}, "9.540", "10.316"},
    {"neighbour below", {12, 1163.24, 1000, 11, 0, ""}, nullptr, nullptr},
    {"neighbour above", {12, 1163.26, 1000, 11, 0, ""}, nullptr, nullptr},
    {"0 %: the price equals all payments", {8, 1800, 1000, 10, 0, ""}, "0.000", "4.444"},
};

void expectExactBondYield(const BondCase& c) {
  const BondYieldInputs& b = c.inputs;
  const bool semiannual = paysSemiannually(b);
  const int periods = static_cast<int>(b.years) * (semiannual ? 2 : 1);
  const std::uint64_t perCoupon = semiannual ? 200 : 100;  // c = CRATE / perCoupon
  const Whole crate(static_cast<std::uint64_t>(b.couponRatePercent));
  // P(t) >= MKTVAL, times t (1 + t)^n 10^(6n) x 100 x perCoupon (amounts in cents):
  // MVAL CRATE ((10^6 + j)^n - 10^(6n)) 10^6 + perCoupon (MVAL + PREMIUM) j 10^(6n) >= perCoupon MKTVAL j
  // (10^6 + j)^n.
  const auto accepts = [&](long long j) {
    if (j == 0) return true;
    const Whole grown = power(Whole(kUnitsPerOne + j), periods);
    const Whole start = power(kOne, periods);
    const Whole jw(static_cast<std::uint64_t>(j));
    return cents(b.maturityValue) * crate * (grown - start) * kOne +
               Whole(perCoupon) * (cents(b.maturityValue) + cents(b.callPenalty)) * jw * start >=
           Whole(perCoupon) * cents(b.marketValue) * jw * grown;
  };
  const long long j = largestAccepted(411'110, accepts).value_or(0);
  const BondYieldResults results = bondYield(b);
  expectGridPoint(results.periodYield, j, false);
  {
    SCOPED_TRACE("MRATE");
    expectReads(results.yieldToMaturityPercent, gridPercent(j, semiannual ? 2 : 1, 3), c.yieldToMaturity);
  }
  if (c.currentYield != nullptr) {
    SCOPED_TRACE("CURYLD");
    const Readings r = readings(results.currentYieldPercent, 3);
    EXPECT_EQ(r.paper, c.currentYield);
    EXPECT_EQ(r.screen, c.currentYield);
  }
}

TEST(SearchFigures, BondYieldAgreesWithExactDecimalArithmetic) {
  for (const BondCase& c : kBondCases) {
    SCOPED_TRACE(c.source);
    expectExactBondYield(c);
  }
}

// Entries as a student types them, in whole cents, drawn with a fixed seed
// over the forms' ranges: every one agrees with the exact reference.
TEST(SearchFigures, DrawnCentEntriesAgreeWithExactDecimalArithmetic) {
  std::mt19937_64 draw(20261225);
  const auto upTo = [&draw](std::uint64_t most) { return static_cast<int>(draw() % most); };
  for (int n = 0; n < 300; ++n) {
    const int periodsPerYear = 1 + upTo(12);
    const int years = 1 + upTo(72 / periodsPerYear);
    const int periods = periodsPerYear * years;
    const double presentCents = 100 + upTo(10'000'000);
    const double presentValue = presentCents / 100;
    SCOPED_TRACE(::testing::Message()
                 << "draw " << n << ": M " << periodsPerYear << ", YRS " << years << ", PV " << presentValue);
    // Growth up to four times; an annuity paying back from PV / N to 3 PV / N a period.
    expectExactGrowthRate({"drawn", periodsPerYear, years, presentValue,
                           (presentCents + upTo(static_cast<std::uint64_t>(3 * presentCents))) / 100, nullptr,
                           nullptr});
    expectExactAnnuityYield({"drawn", periodsPerYear, years, presentValue,
                             std::ceil(presentCents / periods +
                                       upTo(static_cast<std::uint64_t>(2 * presentCents / periods) + 1)) /
                                 100,
                             nullptr});
    const bool semiannual = upTo(2) == 0;
    expectExactBondYield({"drawn",
                          {double(upTo(21)), double(50'000 + upTo(150'000)) / 100, 1000, double(1 + upTo(30)),
                           0, semiannual ? "S" : ""},
                          nullptr,
                          nullptr});
  }
}

// The call value is not a decimal function of sigma, so the reference is the
// grid itself: a market price between the call values at two grid points
// gives the lower one exactly, and a sigma of 0.20005 prints and shows 0.2001.
TEST(SearchFigures, ImpliedVolatilityLandsOnTheGridPointBelowThePrice) {
  const struct {
    const char* source;
    long long sigmaUnits;  // the grid point whose call value lies just below C
    const char* shown;     // sigma in four decimals, as the report prints it
  } cases[] = {
      {"worked: 0.200023 for C 10.45", 200023, "0.2000"},
      {"a four-decimal tie", 200050, "0.2001"},
      {"a neighbour of the tie", 200049, "0.2000"},
      {"on the first stage's grid", 300000, "0.3000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    OptionValues values{.stockPrice = 100, .strikePrice = 100, .riskFreeRate = 0.05, .yearsToExpiration = 1};
    const double sigma = double(c.sigmaUnits) / kUnitsPerOne;
    // Halfway to the next grid point: strictly above the call at sigma, below the one after.
    values.callPrice = callSide(values, (double(c.sigmaUnits) + 0.5) / kUnitsPerOne).call;
    if (c.sigmaUnits == 200023) values.callPrice = 10.45;
    const ImpliedVolatilityResults results = impliedVolatility(values);
    EXPECT_EQ(results.standardDeviation, sigma);
    expectReads(results.standardDeviation, c.shown, nullptr, 4);
  }
}

}  // namespace
}  // namespace koba::testing
