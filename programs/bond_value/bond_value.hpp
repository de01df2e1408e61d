#pragma once
// DURCALC's calculator: a bond's market value, its payments discounted at the
// market rate, and its Macaulay duration by the closed form, with the printed
// report.

#include <string>

#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

// The values of DURCALC's form; all 0 (ANINT empty) at start and after FK5.
struct BondValueInputs {
  double marketRatePercent = 0;  // MRATE: market (going) rate, % per year
  double couponRatePercent = 0;  // CRATE: coupon rate, % per year
  double years = 0;              // N: years to maturity
  double maturityValue = 0;      // MVAL: face value
  double callPenalty = 0;        // PREMIUM: money paid on top of MVAL at the end
  std::string paymentFrequency;  // ANINT: only the exact text "S" means semiannual coupons
};

struct BondValueResults {
  Refusal refusal{};
  double marketValue = 0;    // V, unrounded
  double durationYears = 0;  // D, unrounded
};

BondValueResults bondValue(const BondValueInputs& inputs);

// results: not refused.
Report bondValueReport(const BondValueInputs& inputs, const BondValueResults& results);

}  // namespace koba
