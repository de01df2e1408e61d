#include "time_value/annuity/annuity.hpp"

#include <cmath>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/rounding.hpp"
#include "time_value/report_frame/time_value_report.hpp"

namespace koba {
namespace {

const char* titleOf(Annuity annuity) {
  switch (annuity) {
    case Annuity::FutureOrdinary:
      return "***                  FUTURE VALUE OF AN ORDINARY ANNUITY                   ***";
    case Annuity::FutureDue:
      return "***                     FUTURE VALUE OF AN ANNUITY DUE                     ***";
    case Annuity::PresentOrdinary:
      return "***                  PRESENT VALUE OF AN ORDINARY ANNUITY                  ***";
    case Annuity::PresentDue:
      return "***                    PRESENT VALUE OF AN ANNUITY DUE                     ***";
    case Annuity::PaymentOrdinary:
      return "***          ORDINARY ANNUITY PAYMENT TO ACCUMULATE A FUTURE VALUE         ***";
    case Annuity::PaymentDue:
      return "***            ANNUITY DUE PAYMENT TO ACCUMULATE A FUTURE VALUE            ***";
  }
  return "";
}

// Each formula in the order of its terms: the due forms multiply (values) or
// divide (payments) by 1 + i within it.
double interestBearing(Annuity annuity, const TimeValueState& s, double i, double n) {
  const double growth = std::pow(1 + i, n);
  switch (annuity) {
    case Annuity::FutureOrdinary:
      return (growth - 1) * s.payment / i;
    case Annuity::FutureDue:
      return (growth - 1) * (1 + i) * s.payment / i;
    case Annuity::PresentOrdinary:
      return (1 / i - 1 / (i * growth)) * s.payment;
    case Annuity::PresentDue:
      return (1 / i - 1 / (i * growth)) * (1 + i) * s.payment;
    case Annuity::PaymentOrdinary:
      return s.futureValue / (growth - 1) * i;
    case Annuity::PaymentDue:
      return s.futureValue / ((growth - 1) * (1 + i)) * i;
  }
  return 0;
}

}  // namespace

AnnuityFigure figureOf(Annuity annuity) {
  switch (annuity) {
    case Annuity::FutureOrdinary:
    case Annuity::FutureDue:
      return AnnuityFigure::FutureValue;
    case Annuity::PresentOrdinary:
    case Annuity::PresentDue:
      return AnnuityFigure::PresentValue;
    case Annuity::PaymentOrdinary:
    case Annuity::PaymentDue:
      return AnnuityFigure::Payment;
  }
  return AnnuityFigure::Payment;
}

TimeValueFigure annuity(Annuity annuity, const TimeValueState& state) {
  if (state.periodsPerYear == 0) return {.refusal = undefinedResult(kPeriodsPerYearZero)};
  const DerivedRates rates = deriveRates(state, RateScaling::TimesHundredth);
  const bool payment = figureOf(annuity) == AnnuityFigure::Payment;
  // The payment over 0 periods divides by N, or by (1 + i)^0 - 1.
  if (payment && rates.periods == 0) return {.refusal = undefinedResult(kYearsZero)};
  double value = 0;
  if (state.nominalRatePercent == 0) {
    value = payment ? state.futureValue / rates.periods : state.payment * rates.periods;
  } else {
    value = interestBearing(annuity, state, rates.periodRate, rates.periods);
  }
  if (!allFinite({value})) return {.refusal = undefinedResult(kNoFiniteResult)};
  return {.rates = rates, .value = value};
}

Report annuityReport(Annuity annuity, const TimeValueState& state) {
  const ReportLine rateLines[] = {
      maskLine("             Nominal Rate % =       ###.###", {state.nominalRatePercent}),
      maskLine("           Periods Per Year =       ###", {state.periodsPerYear}),
      maskLine("                      Years =       ###.###", {state.years}),
  };
  TimeValueReport report{.title = titleOf(annuity)};
  switch (figureOf(annuity)) {
    case AnnuityFigure::FutureValue:
    case AnnuityFigure::PresentValue: {
      const bool future = figureOf(annuity) == AnnuityFigure::FutureValue;
      report.blanksAfterTitle = 2;
      report.given.push_back(maskLine("GIVEN:                  PMT = #########.##", {state.payment}));
      report.results.push_back(
          future ? maskLine("THEN:                    FV = #########.##", {round2(state.futureValue)})
                 : maskLine("THEN:                    PV = #########.##", {round2(state.presentValue)}));
      break;
    }
    case AnnuityFigure::Payment:
      report.given.push_back(maskLine("GIVEN:                   FV = #########.##", {round2(state.futureValue)}));
      report.results.push_back(maskLine("THEN:                   PMT = #########.##", {round2(state.payment)}));
      break;
  }
  report.given.insert(report.given.end(), std::begin(rateLines), std::end(rateLines));
  return framedReport(report);
}

}  // namespace koba
