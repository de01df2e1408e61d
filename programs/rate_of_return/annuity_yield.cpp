/*
 * Finds the rate per period at which a level payment is worth the given present value.
 * annuityYield reduces the problem to the ratio PV / PMT and has searchReturn look for the rate
 * whose annuityFactor matches it. The report prints the inputs beside an annual return the caller
 * passes in.
 */
#include "programs/rate_of_return/annuity_yield.hpp"

#include <cmath>

namespace koba {

double annuityFactor(double periodRate, double periods) {
  // At 0 the payments are simply added up: the factor's limit there.
  if (periodRate == 0) return periods;
  return 1 / periodRate - 1 / (periodRate * std::pow(1 + periodRate, periods));
}

AnnuityYieldResults annuityYield(const AnnuityYieldInputs& inputs) {
  AnnuityYieldResults results{.periods = inputs.years * inputs.periodsPerYear};
  // Must come before the division by the payment below.
  if (inputs.payment == 0) {
    results.yield.refusal = undefinedResult("THE PAYMENT CANNOT BE 0");
    return results;
  }
  results.yield.refusal = periodsRefusal(inputs.periodsPerYear, results.periods);
  if (results.yield.refusal) return results;

  // PV 1000 and PMT 100 give 10. With N 12 the factor is about 10.01 at 2.9% and 9.95 at 3%, so
  // the yield per period lies between them. The factor falls as the rate rises, so the search's
  // test holds up to the yield and fails beyond it.
  const double target = inputs.presentValue / inputs.payment;  // q = PV / PMT
  const double n = results.periods;
  // A trial of 0 is the sum of the payments, so PV equal to N x PMT yields 0.
  results.yield =
      searchReturn(ZeroTrial::Evaluate, inputs.periodsPerYear, above200Percent("YIELD", "PV AND/OR PMT"),
                   [target, n](double trial) { return annuityFactor(trial, n) >= target; });
  return results;
}

Report annuityYieldReport(const AnnuityYieldInputs& inputs, double annualReturnPercent) {
  return {
      textLine("***                            RATE OF RETURN                              ***"),
      textLine("***          GIVEN PV AND A SERIES OF ORDINARY ANNUITY PAYMENTS            ***"),
      blankLine(),
      maskLine("GIVEN:                                PV = #########.##", {inputs.presentValue}),
      maskLine("                                     PMT = #########.##", {inputs.payment}),
      maskLine("                        Periods Per Year =     #####", {inputs.periodsPerYear}),
      maskLine("                                   Years =     #####.###", {inputs.years}),
      blankLine(),
      maskLine("THEN:           Effective Annual Return(%)      ####.###", {annualReturnPercent}),
      blankLine(),
      separatorLine(SeparatorLine::HyphenBlank78),
      blankLine(),
  };
}

}  // namespace koba
