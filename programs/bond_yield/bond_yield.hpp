#pragma once
// BONDRATE's calculator: a bond's yield to maturity, found by the decimal
// step-down search, and its current yield, with the printed report.

#include <string>

#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/step_down_search.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

// The values of BONDRATE's form; all 0 (ANINT empty) at start and after FK5.
struct BondYieldInputs {
  double couponRatePercent = 0;  // CRATE: coupon rate, % per year
  double marketValue = 0;        // MKTVAL: the bond's price
  double maturityValue = 0;      // MVAL: face value
  double years = 0;              // N: years to maturity
  double callPenalty = 0;        // PREMIUM: money paid on top of MVAL at the end
  std::string paymentFrequency;  // ANINT: only the exact text "S" means semiannual coupons
};

// The highest yield per period the search can return: start 0.4 plus the
// steps 0.01, 0.001, 0.0001 and 0.00001 of the stages after the first.
inline constexpr double kYieldCeilingPerPeriod = 0.41111;

struct BondYieldResults {
  Refusal refusal{};
  double periodYield = 0;             // t: the search result, a fraction per period
  double currentYieldPercent = 0;     // round3 of the current yield in %, as shown and printed
  double yieldToMaturityPercent = 0;  // round3 of the yearly yield in %, as shown and printed
  // BelowZero: no yield of 0 or more gives the price; Ceiling: the true yield may be higher.
  SearchLimit limit = SearchLimit::None;
};

bool paysSemiannually(const BondYieldInputs& inputs);

// The bond's price at the yield `periodYield` per period (a fraction, not 0).
double bondPrice(const BondYieldInputs& inputs, double periodYield);

BondYieldResults bondYield(const BondYieldInputs& inputs);

// results: not refused.
Report bondYieldReport(const BondYieldInputs& inputs, const BondYieldResults& results);

}  // namespace koba
