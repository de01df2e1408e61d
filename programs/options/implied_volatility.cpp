#include "programs/options/implied_volatility.hpp"

#include <cassert>

#include "kernel/numeric/finite_results.hpp"

namespace koba {
namespace {

// Six stages from 2 down in steps of 0.1: sigma to six decimals, truncated
// downwards. d1 divides by sigma, so a trial of exactly 0 ends its stage.
constexpr StepDownPlan kVolatilitySearch{
    .start = 2, .firstStep = 0.1, .stages = 6, .zeroTrial = ZeroTrial::EndsStage};

}  // namespace

ImpliedVolatilityResults impliedVolatility(const OptionValues& values) {
  ImpliedVolatilityResults results{.refusal = optionInputsRefusal(values)};
  if (!results.refusal && values.callPrice <= 0) {
    results.refusal = undefinedResult("THE MARKET PRICE OF THE CALL C MUST BE ABOVE 0");
  }
  if (results.refusal) return results;

  // Strictly below: the call value grows with sigma, so the result is the
  // last grid point whose value is still under the market price.
  const SearchResult found = stepDownSearch(
      kVolatilitySearch, [&values](double trial) { return callSide(values, trial).call < values.callPrice; });
  results.standardDeviation = found.value;
  results.limit = found.limit;
  // At a limit sigma is no result, and there are no figures at it to show.
  if (found.limit != SearchLimit::None) return results;
  results.atVolatility = callSide(values, found.value);
  const CallSide& last = results.atVolatility;
  if (!allFinite({last.d1, last.d2, last.call})) {
    results.refusal = undefinedResult("THE OPTION VALUES ARE TOO LARGE TO SHOW");
  }
  return results;
}

Report impliedVolatilityReport(const OptionValues& values, const ImpliedVolatilityResults& results) {
  assert(!results.refusal);
  const CallSide& last = results.atVolatility;
  return {
      textLine("***        IMPLIED VARIABILTY OF A CALL USING BLACK-SCHOLES MODEL         ***"),
      blankLine(),
      maskLine("   Stock price............ ###.####       D1...................... ###.####  ",
               {values.stockPrice, last.d1}),
      blankLine(),
      maskLine("   Call exercise price.... ###.####       D2...................... ###.####  ",
               {values.strikePrice, last.d2}),
      blankLine(),
      maskLine("   Risk-free rate......... ##.#####       F(D1) -- Hedge Ratio.... ###.####  ",
               {values.riskFreeRate, last.nd1}),
      blankLine(),
      maskLine("   Time until expiration.. ####.###       F(D2)................... ###.####  ",
               {values.yearsToExpiration, last.nd2}),
      blankLine(),
      maskLine("   Market price of call... ###.####       Implied std. deviation             ",
               {values.callPrice}),
      maskLine("                                          of the stock's returns.. ###.####  ",
               {results.standardDeviation}),
      blankLine(),
      blankLine(),
      separatorLine(SeparatorLine::Hyphens77),
      blankLine(),
  };
}

}  // namespace koba
