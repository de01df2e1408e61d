#pragma once
// RETCALC's unequal-payment yield: the rate per period at which payments
// 1 to N, each at the end of its period, have the present value PV, shown as
// the effective annual yield; and its printed report.

#include <span>
#include <string_view>

#include "kernel/report/report_line.hpp"
#include "programs/rate_of_return/return_search.hpp"

namespace koba {

inline constexpr std::string_view kUnequalPeriodsAbove50 =
    "THE VALUE OF N (i.e., PERIODS x YRS) CANNOT BE GREATER THAN 50.";
inline constexpr std::string_view kUnequalAbove200Percent =
    "THE RETURN IS GREATER THAN 200% ... CHECK PV AND/OR PMTS.";

bool unequalPeriodsAboveLimit(double periods);  // N > 50

struct UnequalYieldInputs {
  double presentValue = 0;    // PV
  double periodsPerYear = 0;  // M
  double years = 0;           // YRS
  double periods = 0;         // N as it stands: the payments 1 to N take part
  std::span<const double> payments{};  // entry j - 1 is the payment at the end of period j
};

struct UnequalYieldResults {
  // N is above 50: the calculation is refused with the N ERROR.
  bool periodsAboveLimit = false;
  ReturnResults yield{};
};

// The present value at `periodRate` per period of the payments 1 to N.
double paymentsPresentValue(const UnequalYieldInputs& inputs, double periodRate);

UnequalYieldResults unequalYield(const UnequalYieldInputs& inputs);

// annualYieldPercent: the yield of a calculation that had one.
Report unequalYieldReport(const UnequalYieldInputs& inputs, double annualYieldPercent);

}  // namespace koba
