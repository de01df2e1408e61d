/*
 * Finds the rate per period at which the payments in use are worth PV, and prints the result. The
 * present value sum and the report's listing take their rows through the same cut of the table, so
 * the payments printed are those that N brings into the sum. Refusals come before the search, and
 * the report takes the yield as given without calculating it again.
 */
#include "programs/rate_of_return/unequal_yield.hpp"

#include <cmath>

#include "kernel/numeric/rows_in_use.hpp"

namespace koba {
namespace {

std::span<const double> paymentsInUse(const UnequalYieldInputs& inputs) {
  return inputs.payments.first(rowsInUse(inputs.periods, inputs.payments.size()));
}

}  // namespace

bool unequalPeriodsAboveLimit(double periods) { return periods > 50; }

Refusal unequalPeriodsRefusal(double periods) {
  return unequalPeriodsAboveLimit(periods) ? failedCheck(kUnequalPeriodsAbove50) : Refusal{};
}

double paymentsPresentValue(const UnequalYieldInputs& inputs, double periodRate) {
  double sum = 0;
  int period = 0;
  // The increment comes before the use, so the first payment is already discounted by one period:
  // 600 and 600 at 0.1 give 545.45 + 495.87 = 1041.32.
  for (const double payment : paymentsInUse(inputs)) sum += payment / std::pow(1 + periodRate, ++period);
  return sum;
}

ReturnResults unequalYield(const UnequalYieldInputs& inputs) {
  // The table holds 50 payments.
  if (Refusal refusal = unequalPeriodsRefusal(inputs.periods)) return {.refusal = refusal};
  // Reached only with N at 50 or below, so the message about the table's limit takes precedence
  // over this refusal.
  if (Refusal refusal = periodsRefusal(inputs.periodsPerYear, inputs.periods)) return {.refusal = refusal};
  // With PV 1000 and payments of 600 and 600, a trial of 0.1 is accepted (1041.32) and 0.2 is not
  // (916.67), so the rate lies between them. Zero is evaluated like other trials, so payments
  // adding up to exactly PV can return 0.
  return searchReturn(
      ZeroTrial::Evaluate, inputs.periodsPerYear, above200Percent("RETURN", "PV AND/OR PMTS"),
      [&inputs](double trial) { return paymentsPresentValue(inputs, trial) - inputs.presentValue >= 0; });
}

Report unequalYieldReport(const UnequalYieldInputs& inputs, double annualYieldPercent) {
  Report report{
      textLine("***                            RATE OF RETURN                              ***"),
      textLine("***      GIVEN PV AND A SERIES OF UNEQUAL PMTS MADE AT END OF PERIODS      ***"),
      blankLine(),
      textLine("GIVEN THE FOLLOWING PAYMENT STREAM:"),
  };
  appendNumberedRowListing(report, "PMT ##:#########   ", paymentsInUse(inputs), 4, 1);
  report.insert(
      report.end(),
      {
          maskLine("AND:                                  PV = #########.##", {inputs.presentValue}),
          maskLine("                        Periods Per Year =     #####", {inputs.periodsPerYear}),
          maskLine("                                   Years =     #####.###", {inputs.years}),
          blankLine(),
          maskLine("THEN:           Effective Annual Yield (%)      ####.###", {annualYieldPercent}),
          blankLine(),
          separatorLine(SeparatorLine::HyphenBlank78),
          blankLine(),
      });
  return report;
}

}  // namespace koba
