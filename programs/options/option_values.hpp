#pragma once
// CALLPUT's one set of values, shared by its two calculators for the whole
// run: a value entered in one stays in effect in the other.

namespace koba {

struct OptionValues {
  double stockPrice = 0;         // S
  double strikePrice = 0;        // E
  double riskFreeRate = 0;       // R: a fraction per year (0.05 for 5%), continuously compounded
  double yearsToExpiration = 0;  // T
  // sigma: the standard deviation of the stock's return per year, a fraction.
  // The Black-Scholes field that holds it is named VARIANCE.
  double standardDeviation = 0;
  double callPrice = 0;  // C: the market price of the call
};

}  // namespace koba
