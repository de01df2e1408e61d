#include "programs/bond_yield/bond_yield.hpp"

#include <cassert>
#include <cmath>

#include "kernel/numeric/percent.hpp"
#include "kernel/numeric/rounding.hpp"
#include "kernel/numeric/step_down_search.hpp"

namespace koba {
namespace {

// Five stages from 0.4 down in steps of 0.01: the yield per period to six
// decimals, truncated downwards. A trial of exactly 0 ends its stage because
// the price formula divides by the yield.
constexpr StepDownPlan kYieldSearch{
    .start = 0.4, .firstStep = 0.01, .stages = 5, .zeroTrial = ZeroTrial::EndsStage};

// Halving is exact, so a half year's fraction is the same double as percent x 0.005.
double couponFractionPerPeriod(const BondYieldInputs& inputs) {
  const double yearly = percentToFraction(inputs.couponRatePercent, RateScaling::TimesHundredth);
  return paysSemiannually(inputs) ? yearly / 2 : yearly;
}

double periods(const BondYieldInputs& inputs) {
  return paysSemiannually(inputs) ? 2 * inputs.years : inputs.years;
}

// Every coupon and the redemption added up: the price at a yield of 0.
double undiscountedPayments(const BondYieldInputs& inputs) {
  return inputs.maturityValue * couponFractionPerPeriod(inputs) * periods(inputs) + inputs.maturityValue +
         inputs.callPenalty;
}

}  // namespace

bool paysSemiannually(const BondYieldInputs& inputs) { return inputs.paymentFrequency == "S"; }

double bondPrice(const BondYieldInputs& inputs, double periodYield) {
  const double coupon = inputs.maturityValue * couponFractionPerPeriod(inputs);
  const double growth = std::pow(1 + periodYield, periods(inputs));
  return coupon * (1 / periodYield - 1 / (periodYield * growth)) +
         (inputs.maturityValue + inputs.callPenalty) / growth;
}

BondYieldResults bondYield(const BondYieldInputs& inputs) {
  if (!(inputs.marketValue > 0)) return {.refusal = undefinedResult("MARKET VALUE (MKTVAL) MUST BE ABOVE 0")};
  if (inputs.years < 0) return {.refusal = undefinedResult("YEARS TO MATURITY (N) CANNOT BE NEGATIVE")};
  const SearchResult search = stepDownSearch(
      kYieldSearch, [&inputs](double trial) { return bondPrice(inputs, trial) >= inputs.marketValue; });
  double t = search.value;
  SearchLimit limit = search.limit;
  // The search never tries a yield of exactly 0 (the price divides by it), so
  // it ends on 0 refusing every yield above: a price equal to all the payments
  // together has the yield 0; only a price above them has no yield of 0 or more.
  if (limit == SearchLimit::BelowZero && !(inputs.marketValue > undiscountedPayments(inputs))) {
    t = 0;
    limit = SearchLimit::None;
  }
  // Semiannual yields are doubled to a yearly figure, not compounded.
  const double yearlyYield = paysSemiannually(inputs) ? 2 * t : t;
  const double currentYield = percentToFraction(
      inputs.couponRatePercent * inputs.maturityValue / inputs.marketValue, RateScaling::TimesHundredth);
  BondYieldResults results{.periodYield = t,
                           .currentYieldPercent = round3(currentYield * 100),
                           .yieldToMaturityPercent = round3(yearlyYield * 100),
                           .limit = limit};
  results.refusal = unlessFinite({results.currentYieldPercent, results.yieldToMaturityPercent},
                                 "THE FIGURES ARE TOO LARGE FOR A YIELD");
  return results;
}

Report bondYieldReport(const BondYieldInputs& inputs, const BondYieldResults& results) {
  assert(!results.refusal);
  return {
      textLine("***                           YIELD TO MATURITY                            ***"),
      blankLine(),
      blankLine(),
      maskLine("GIVEN:           Coupon Rate of Interest % =        ###.###", {inputs.couponRatePercent}),
      maskLine("              Market Value of the Security = ##########.###", {inputs.marketValue}),
      maskLine("                            Maturity Value = ##########.##", {inputs.maturityValue}),
      maskLine("                         Years to Maturity =        ###.###", {inputs.years}),
      maskLine("           Call Penalty (if applicable; $) =        ###.###", {inputs.callPenalty}),
      blankLine(),
      textLine(paysSemiannually(inputs) ? "         Paying Semiannual Interest"
                                        : "         Paying Annual Interest"),
      blankLine(),
      maskLine("                         Current Yield (%) =        ###.###", {results.currentYieldPercent}),
      blankLine(),
      maskLine("                     Yield to Maturity (%) =        ###.###",
               {results.yieldToMaturityPercent}),
      blankLine(),
      separatorLine(SeparatorLine::HyphenBlank77),
      blankLine(),
  };
}

}  // namespace koba
