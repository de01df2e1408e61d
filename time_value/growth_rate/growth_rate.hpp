#pragma once
// The growth rate: the rate per period at which a present value grows into a
// future value over M x YRS periods, found by the decimal step-down search,
// and its printed report. ZZZKOBA1 and RETCALC both run it, each on its own
// record of values (GrowthRateRecord).

#include <string>
#include <string_view>

#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/step_down_search.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

// The values the growth rate reads and writes, held by the program that runs
// it: ZZZKOBA1's TimeValueState or RETCALC's record.
struct GrowthRateRecord {
  double& periodsPerYear;  // M
  double& years;           // YRS
  double& periods;         // N = M x YRS
  double& presentValue;    // PV
  double& futureValue;     // FV
  double& periodRate;      // the rate found, a fraction per period (i; RETCALC's r)
};

// The growth rate's view of a program's record, whose members go by the same names.
template <class Record>
GrowthRateRecord growthRateRecord(Record& record) {
  return {.periodsPerYear = record.periodsPerYear,
          .years = record.years,
          .periods = record.periods,
          .presentValue = record.presentValue,
          .futureValue = record.futureValue,
          .periodRate = record.periodRate};
}

// The YRS field refuses N = M x YRS above 72 with this ERROR text.
inline constexpr std::string_view kGrowthPeriodsAbove72 =
    "THE VALUE OF N (i.e., PERIODS x YRS) CANNOT BE GREATER THAN 72.";

bool growthPeriodsAboveLimit(double periods);  // N > 72

// What makes M and N = YRS x M unusable for a rate found over N periods (this
// growth rate and RETCALC's yields); none when they are fine.
Refusal periodsRefusal(double periodsPerYear, double periods);

struct GrowthRateInputs {
  double periodsPerYear = 0;  // M
  double years = 0;           // YRS
  double presentValue = 0;    // PV
  double futureValue = 0;     // FV
};

GrowthRateInputs growthRateInputs(const GrowthRateRecord& record);

struct GrowthRateResults {
  double periods = 0;  // N = M x YRS, formed whatever the outcome
  // No rate defined, or the search stopped above 2 (200% per period).
  Refusal refusal{};
  double periodRate = 0;              // i: the rate found, a fraction per period
  double effectiveAnnualPercent = 0;  // RATE: round3((1 + i)^M x 100 - 100), % per year
  double periodRatePercent = 0;       // round3(i x 100), % per period, as printed
  // BelowZero when FV is below PV (FV / PV under 1): the sum shrinks, no rate of
  // 0% or more gives it, and no figure is formed. FV = PV is a true 0% and meets no limit.
  SearchLimit limit = SearchLimit::None;
};

GrowthRateResults growthRate(const GrowthRateInputs& inputs);

// results: not refused.
Report growthRateReport(const GrowthRateInputs& inputs, const GrowthRateResults& results);

}  // namespace koba
