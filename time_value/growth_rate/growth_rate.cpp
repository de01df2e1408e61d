#include "time_value/growth_rate/growth_rate.hpp"

#include <cassert>
#include <cmath>

#include "kernel/numeric/period_rate_search.hpp"
#include "kernel/numeric/rounding.hpp"
#include "time_value/report_frame/time_value_report.hpp"

namespace koba {
namespace {

Refusal entriesRefusal(const GrowthRateInputs& inputs, double periods) {
  if (Refusal refusal = periodsRefusal(inputs.periodsPerYear, periods)) return refusal;
  if (inputs.presentValue == 0) return undefinedResult("THE PRESENT VALUE CANNOT BE 0");
  // No real rate turns a sum into one of the other sign.
  if (inputs.futureValue / inputs.presentValue < 0)
    return undefinedResult("PV AND FV MUST HAVE THE SAME SIGN");
  return {};
}

}  // namespace

bool growthPeriodsAboveLimit(double periods) { return periods > 72; }

Refusal periodsRefusal(double periodsPerYear, double periods) {
  if (periodsPerYear == 0) return undefinedResult("PERIODS PER YEAR CANNOT BE 0");
  // M and YRS both negative give a positive N, but no number of periods a year.
  if (periodsPerYear < 0 || periods < 0)
    return undefinedResult("PERIODS PER YEAR AND YEARS CANNOT BE NEGATIVE");
  // Over 0 periods (1 + i)^0 is 1 at every rate: no rate can be found.
  if (periods == 0) return undefinedResult("THE NUMBER OF PERIODS N (M x YRS) CANNOT BE 0");
  return {};
}

GrowthRateInputs growthRateInputs(const GrowthRateRecord& record) {
  return {.periodsPerYear = record.periodsPerYear,
          .years = record.years,
          .presentValue = record.presentValue,
          .futureValue = record.futureValue};
}

GrowthRateResults growthRate(const GrowthRateInputs& inputs) {
  GrowthRateResults results{.periods = inputs.years * inputs.periodsPerYear};
  results.refusal = entriesRefusal(inputs, results.periods);
  if (results.refusal) return results;

  const double growthFactor = inputs.futureValue / inputs.presentValue;  // R = FV / PV
  // The search covers no negative rate: a future value below the present one
  // has no rate of 0% or more. Told from the values, not from the search's
  // end: FV equal to PV is a true 0%.
  if (growthFactor < 1) {
    results.limit = SearchLimit::BelowZero;
    return results;
  }
  const double n = results.periods;
  // A trial of 0 is tested like any other (the test does not divide by it), so
  // equal values give a rate of exactly 0.
  const ReturnResults found =
      searchPeriodRate({.periodsPerYear = inputs.periodsPerYear,
                        .above200 = above200Percent("RETURN", "PV AND/OR FV"),
                        .tooLarge = "THE GROWTH RATE IS TOO LARGE TO SHOW"},
                       [growthFactor, n](double trial) { return std::pow(1 + trial, n) <= growthFactor; });
  results.periodRate = found.periodRate;
  results.effectiveAnnualPercent = found.annualReturnPercent;
  results.refusal = found.refusal;
  if (results.refusal) return results;
  results.periodRatePercent = round3(results.periodRate * 100);
  return results;
}

Report growthRateReport(const GrowthRateInputs& inputs, const GrowthRateResults& results) {
  assert(!results.refusal);
  return framedReport({
      .title = "***                              GROWTH RATE                                ***",
      .given =
          {
              maskLine("GIVEN:                                PV = #########.##", {inputs.presentValue}),
              maskLine("                                      FV = #########.##", {inputs.futureValue}),
              maskLine("                        Periods Per Year =     #####", {inputs.periodsPerYear}),
              maskLine("                                   Years =     #####.###", {inputs.years}),
          },
      // The rate per period; the form shows the effective yearly rate.
      .results = {maskLine("THEN:                       Growth Rate(%)      ####.###",
                           {results.periodRatePercent})},
  });
}

}  // namespace koba
