/*
 * Values a European call and put in one pass and lays the figures out as a printed report.
 * blackScholes turns away unusable inputs first, then takes d1, d2 and the call from callSide and
 * builds the put from the same d1 and d2 with their signs turned. The input check and callSide do
 * not read the stored sigma, so the implied-volatility search can use both with its own trial
 * deviations.
 */
#include "programs/options/black_scholes.hpp"

#include <cassert>
#include <cmath>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/normal_cdf.hpp"

namespace koba {
namespace {

// The strike's present value, used by both prices: E 100, R 0.05 and T 1 give 95.12.
double discountedStrike(const OptionValues& values) {
  return values.strikePrice * std::exp(-values.riskFreeRate * values.yearsToExpiration);
}

}  // namespace

// Checks nothing itself: S, E and T must have passed optionInputsRefusal, and a deviation of 0
// would make spread, the divisor of d1, 0. With S and E 100, R 0.05, T 1 and a deviation of 0.2,
// d1 is 0.07 / 0.2 = 0.35, d2 is 0.15 and the call about 10.45.
CallSide callSide(const OptionValues& values, double standardDeviation) {
  CallSide side;
  const double spread = standardDeviation * std::pow(values.yearsToExpiration, 0.5);
  side.d1 = (std::log(values.stockPrice / values.strikePrice) +
             (values.riskFreeRate + 0.5 * standardDeviation * standardDeviation) * values.yearsToExpiration) /
            spread;
  side.d2 = side.d1 - spread;
  side.nd1 = normalCdf(side.d1);
  side.nd2 = normalCdf(side.d2);
  side.call = values.stockPrice * side.nd1 - discountedStrike(values) * side.nd2;
  return side;
}

// The first failing test supplies the message, so T is named before E when both are 0.
Refusal optionInputsRefusal(const OptionValues& values) {
  if (values.yearsToExpiration <= 0) return undefinedResult("THE TIME UNTIL EXPIRATION T MUST BE ABOVE 0");
  if (values.strikePrice == 0) return undefinedResult("THE STRIKE PRICE E CANNOT BE 0");
  // Two negative prices have a positive ratio but are no prices at all.
  if (values.stockPrice <= 0 || values.strikePrice < 0) {
    return undefinedResult("THE PRICES S AND E MUST BOTH BE ABOVE 0");
  }
  return {};
}

BlackScholesResults blackScholes(const OptionValues& values) {
  BlackScholesResults results{.refusal = optionInputsRefusal(values)};
  if (results.refusal) return results;
  // Tested here and not in optionInputsRefusal, which the implied-volatility calculation shares
  // while sigma is still its unknown.
  if (values.standardDeviation <= 0) {
    results.refusal = undefinedResult("THE STANDARD DEVIATION MUST BE ABOVE 0");
    return results;
  }
  results.callSide = callSide(values, values.standardDeviation);
  results.minusD1 = -results.callSide.d1;
  results.minusD2 = -results.callSide.d2;
  results.nMinusD1 = normalCdf(results.minusD1);
  results.nMinusD2 = normalCdf(results.minusD2);
  // With the inputs of the callSide example the put is about 5.57, and call less put equals S less
  // the discounted strike: 10.45 - 5.57 = 100 - 95.12.
  results.put = -values.stockPrice * results.nMinusD1 + discountedStrike(values) * results.nMinusD2;
  // A standard deviation or a time far out of scale overflows d1 or the prices.
  if (!allFinite({results.callSide.d1, results.callSide.d2, results.callSide.call, results.put})) {
    // The figures computed so far stay in results, so a caller must look at refusal before using
    // them.
    results.refusal = undefinedResult("THE OPTION VALUES ARE TOO LARGE TO SHOW");
  }
  return results;
}

Report blackScholesReport(const OptionValues& values, const BlackScholesResults& results) {
  assert(!results.refusal);
  const CallSide& call = results.callSide;
  // Values fill a line's number fields from left to right, so each list must follow its mask. The
  // sigma label spans two lines: its first line carries just -d1, its second takes sigma before
  // -d2.
  return {
      textLine("***    B L A C K - S C H O L E S   O P T I O N   P R I C I N G     ***"),
      blankLine(),
      textLine("REQUIRED:                           CALL VALUES:"),
      maskLine(" Stock price............ ###.####    d1...................... ####.###",
               {values.stockPrice, call.d1}),
      maskLine("                                     d2...................... ####.###", {call.d2}),
      maskLine(" Option strike price.... ###.####    F(d1) -- Hedge Ratio.... ####.###",
               {values.strikePrice, call.nd1}),
      maskLine("                                     F(d2)................... ####.###", {call.nd2}),
      maskLine(" Risk-free rate......... ##.#####                                     ",
               {values.riskFreeRate}),
      maskLine("                                     Call Option Price....... ####.###", {call.call}),
      maskLine(" Time until expiration.. ####.###                                     ",
               {values.yearsToExpiration}),
      textLine("                                     PUT VALUES:                      "),
      maskLine(" Standard deviation of               -d1..................... ####.###", {results.minusD1}),
      maskLine(" stock's return ........ ##.#####    -d2..................... ####.###",
               {values.standardDeviation, results.minusD2}),
      maskLine("                                     F(-d1) -- Hedge Ratio... ####.###", {results.nMinusD1}),
      maskLine("                                     F(-d2).................. ####.###", {results.nMinusD2}),
      blankLine(),
      maskLine("                                     Put Option Price........ ####.###", {results.put}),
      blankLine(),
      // 36 hyphens between single blanks: this report's own closing rule.
      textLine("- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -"),
      blankLine(),
  };
}

}  // namespace koba
