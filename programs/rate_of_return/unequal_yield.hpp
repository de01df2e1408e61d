#pragma once
// RETCALC's unequal-payment yield: the rate per period at which payments
// 1 to N, each at the end of its period, have the present value PV, shown as
// the effective annual yield; and its printed report.

#include <span>
#include <string_view>

#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"
#include "programs/rate_of_return/return_search.hpp"

namespace koba {

inline constexpr std::string_view kUnequalPeriodsAbove50 =
    "THE VALUE OF N (i.e., PERIODS x YRS) CANNOT BE GREATER THAN 50.";

bool unequalPeriodsAboveLimit(double periods);  // N > 50
Refusal unequalPeriodsRefusal(double periods);  // its ERROR when N > 50

struct UnequalYieldInputs {
  double presentValue = 0;             // PV
  double periodsPerYear = 0;           // M
  double years = 0;                    // YRS
  double periods = 0;                  // N as it stands: the payments 1 to N take part
  std::span<const double> payments{};  // entry j - 1 is the payment at the end of period j
};

// The present value at `periodRate` per period of the payments 1 to N.
double paymentsPresentValue(const UnequalYieldInputs& inputs, double periodRate);

// N above 50 (a larger N left by another calculator) is refused with its ERROR.
ReturnResults unequalYield(const UnequalYieldInputs& inputs);

// annualYieldPercent: the yield of a calculation that was not refused.
Report unequalYieldReport(const UnequalYieldInputs& inputs, double annualYieldPercent);

}  // namespace koba
