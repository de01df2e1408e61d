#include "programs/bond_value/bond_value.hpp"

#include <cassert>
#include <cmath>

#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

bool paysSemiannually(const BondValueInputs& inputs) { return inputs.paymentFrequency == "S"; }

// The coupons of whole periods 1, 2, ... up to `periods`, each discounted at
// `rate` per period. At a positive rate every coupon is worth less than the one
// before, so once one no longer changes the sum none after it can: stopping
// there gives the same figure and keeps a maturity of millions of years from
// stalling the form. A sum that has overflowed stops too.
double discountedCoupons(double coupon, double rate, double periods) {
  double sum = 0;
  for (double t = 1; t <= periods; ++t) {
    const double next = sum + coupon / std::pow(1 + rate, t);
    if (next == sum || !std::isfinite(next)) return next;
    sum = next;
  }
  return sum;
}

}  // namespace

BondValueResults bondValue(const BondValueInputs& in) {
  if (in.marketRatePercent == 0) return {.undefinedBecause = "MARKET RATE CANNOT BE 0"};
  if (in.maturityValue == 0) return {.undefinedBecause = "MATURITY VALUE CANNOT BE 0"};
  const bool semiannual = paysSemiannually(in);
  const double percentToPeriodFraction = semiannual ? 0.005 : 0.01;
  const double coupon = in.couponRatePercent * in.maturityValue * percentToPeriodFraction;
  const double y = in.marketRatePercent * percentToPeriodFraction;  // market rate per period, a fraction
  const double n = semiannual ? 2 * in.years : in.years;             // periods
  const double c = coupon / in.maturityValue;                        // coupon rate per period, a fraction

  const double growth = std::pow(1 + y, n);
  const double value = (in.maturityValue + in.callPenalty) / growth + discountedCoupons(coupon, y, n);
  // Macaulay duration in periods of the coupons and the maturity value; the call penalty is not in it.
  const double durationPeriods = (1 + y) / y - ((c - y) * n + y + 1) / ((growth - 1) * c + y);
  return {.marketValue = value, .durationYears = semiannual ? durationPeriods * 0.5 : durationPeriods};
}

Report bondValueReport(const BondValueInputs& in, const BondValueResults& results) {
  assert(results.undefinedBecause.empty());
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
      textLine(paysSemiannually(in) ? "         Paying Semiannual Interest" : "         Paying Annual Interest"),
      blankLine(),
      maskLine("                  Market Value of the Bond = ##########.###", {round3(results.marketValue)}),
      maskLine("                      Duration of the Bond = ##########.###", {round3(results.durationYears)}),
      blankLine(),
      separatorLine(SeparatorLine::HyphenBlank77),
      blankLine(),
  };
}

}  // namespace koba
