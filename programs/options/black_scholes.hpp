#pragma once
// The Black-Scholes values of a European call and put on a stock without
// dividends, with d1, d2 and their normal probabilities for both sides, and
// the printed report.

#include <string>

#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"
#include "programs/options/option_values.hpp"

namespace koba {

// The call side of one evaluation: what the implied-volatility search also uses.
struct CallSide {
  double d1 = 0;
  double d2 = 0;
  double nd1 = 0;  // N(d1), by normalCdf
  double nd2 = 0;  // N(d2)
  double call = 0;
};

// S, E, R and T with `standardDeviation` in place of the stored sigma (T > 0, sigma not 0).
CallSide callSide(const OptionValues& values, double standardDeviation);

struct BlackScholesResults {
  Refusal refusal{};
  CallSide callSide{};
  double minusD1 = 0;
  double minusD2 = 0;
  double nMinusD1 = 0;  // N(-d1)
  double nMinusD2 = 0;  // N(-d2)
  double put = 0;
};

// What makes S, E and T unusable for an option value; empty when they are fine.
Refusal optionInputsRefusal(const OptionValues& values);

BlackScholesResults blackScholes(const OptionValues& values);

// results: not refused.
Report blackScholesReport(const OptionValues& values, const BlackScholesResults& results);

}  // namespace koba
