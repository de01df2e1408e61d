#pragma once
// RETCALC's annuity yield: the rate per period at which a level payment PMT,
// made at the end of each of N = YRS x M periods, has the present value PV,
// shown as the effective annual return; and its printed report.

#include "kernel/report/report_line.hpp"
#include "programs/rate_of_return/return_search.hpp"

namespace koba {

struct AnnuityYieldInputs {
  double periodsPerYear = 0;  // M
  double years = 0;           // YRS
  double presentValue = 0;    // PV
  double payment = 0;         // PMT, per period
};

struct AnnuityYieldResults {
  double periods = 0;  // N = YRS x M, formed whatever the outcome
  ReturnResults yield{};
};

// The present value of 1 per period for `periods` periods at `periodRate`;
// at 0, the number of periods.
double annuityFactor(double periodRate, double periods);

AnnuityYieldResults annuityYield(const AnnuityYieldInputs& inputs);

// annualReturnPercent: the return of a calculation that was not refused.
Report annuityYieldReport(const AnnuityYieldInputs& inputs, double annualReturnPercent);

}  // namespace koba
