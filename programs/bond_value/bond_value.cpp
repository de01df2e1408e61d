#include "programs/bond_value/bond_value.hpp"

#include <cassert>
#include <cmath>
#include <optional>

#include "kernel/numeric/percent.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

bool paysSemiannually(const BondValueInputs& inputs) { return inputs.paymentFrequency == "S"; }

// The coupons of whole periods 1, 2, ... up to `periods`, each discounted at
// `rate` per period. At a positive rate every coupon is worth less than the one
// before, so once one no longer changes the sum none after it can: stopping
// there gives the same figure and keeps a maturity of millions of years from
// stalling the form. A sum that has overflowed stops too. A sum that has not
// settled within kMostCouponsSummed periods (a rate within a hair of 0, or of
// -100 %) gives nothing rather than keep the form waiting for hours.
constexpr double kMostCouponsSummed = 10'000'000;

std::optional<double> discountedCoupons(double coupon, double rate, double periods) {
  double sum = 0;
  for (double t = 1; t <= periods; ++t) {
    if (t > kMostCouponsSummed) return std::nullopt;
    const double next = sum + coupon / std::pow(1 + rate, t);
    if (next == sum || !std::isfinite(next)) return next;
    sum = next;
  }
  return sum;
}

// Macaulay duration in periods by the closed form, of the coupons and the
// maturity value; the call penalty is not in it.
template <typename Real>
Real closedFormDuration(Real y, Real c, Real n) {
  return (1 + y) / y - ((c - y) * n + y + 1) / ((std::pow(1 + y, n) - 1) * c + y);
}

// The closed form subtracts two terms of about 1/y: for a market rate close to
// 0 they cancel and leave rounding noise (a 10-year bond at 1E-8 % came out at
// 373 years). Worked again in extended precision, an honest figure agrees to
// well within the shown decimals; noise does not.
bool durationIsPrecise(double y, double c, double n, double durationPeriods) {
  const long double extended = closedFormDuration<long double>(y, c, n);
  return std::fabs(static_cast<long double>(durationPeriods) - extended) <= 0.00005L;
}

}  // namespace

BondValueResults bondValue(const BondValueInputs& in) {
  if (in.marketRatePercent == 0) return {.refusal = undefinedResult("MARKET RATE CANNOT BE 0")};
  if (in.maturityValue == 0) return {.refusal = undefinedResult("MATURITY VALUE CANNOT BE 0")};
  if (in.years < 0) return {.refusal = undefinedResult("YEARS TO MATURITY (N) CANNOT BE NEGATIVE")};
  const bool semiannual = paysSemiannually(in);
  // Halving is exact, so a half year's fraction is the same double as percent x 0.005.
  const auto perPeriod = [semiannual](double percent) {
    const double yearly = percentToFraction(percent, RateScaling::TimesHundredth);
    return semiannual ? yearly / 2 : yearly;
  };
  const double coupon = perPeriod(in.couponRatePercent * in.maturityValue);
  const double y = perPeriod(in.marketRatePercent);       // market rate per period, a fraction
  const double n = semiannual ? 2 * in.years : in.years;  // periods
  const double c = coupon / in.maturityValue;             // coupon rate per period, a fraction

  const std::optional<double> coupons = discountedCoupons(coupon, y, n);
  if (!coupons) return {.refusal = undefinedResult("TOO MANY COUPON PERIODS TO SUM AT THIS RATE")};
  const double value = (in.maturityValue + in.callPenalty) / std::pow(1 + y, n) + *coupons;
  const double durationPeriods = closedFormDuration(y, c, n);
  if (std::isfinite(durationPeriods) && !durationIsPrecise(y, c, n, durationPeriods)) {
    return {.refusal = undefinedResult("MARKET RATE TOO NEAR 0 FOR THE DURATION FORMULA")};
  }
  BondValueResults results{.marketValue = value,
                           .durationYears = semiannual ? durationPeriods * 0.5 : durationPeriods};
  results.refusal = unlessFinite({round3(results.marketValue), round3(results.durationYears)},
                                 "NO FINITE VALUE AND DURATION FOR THESE FIGURES");
  return results;
}

Report bondValueReport(const BondValueInputs& in, const BondValueResults& results) {
  assert(!results.refusal);
  return {
      textLine("***                       BOND VALUATION AND DURATION                    ***"),
      blankLine(),
      blankLine(),
      maskLine("GIVEN:   Market (Going) Rate of Interest % =        ###.###", {in.marketRatePercent}),
      maskLine("                 Coupon Rate of Interest % =        ###.###", {in.couponRatePercent}),
      maskLine("                         Years to Maturity =        ###.###", {in.years}),
      maskLine("                            Maturity Value = ##########.###", {in.maturityValue}),
      maskLine("           Call Penalty (if applicable; $) = ##########.###", {in.callPenalty}),
      blankLine(),
      textLine(paysSemiannually(in) ? "         Paying Semiannual Interest"
                                    : "         Paying Annual Interest"),
      blankLine(),
      maskLine("                  Market Value of the Bond = ##########.###", {round3(results.marketValue)}),
      maskLine("                      Duration of the Bond = ##########.###",
               {round3(results.durationYears)}),
      blankLine(),
      separatorLine(SeparatorLine::HyphenBlank77),
      blankLine(),
  };
}

}  // namespace koba
