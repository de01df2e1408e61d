/*
 * Calculates the six annuity figures and prints their reports from one table, with a row per
 * calculator holding its texts, the state member for its result and its formula with interest. The
 * calculation refuses undefined entries, derives the rates, then uses the row's formula or,
 * without interest, a plain product or quotient. It returns the figure and leaves the state
 * unchanged. The report reads the figure from the state through the row's member pointer, so the
 * caller has to store it between the two calls.
 */
#include "time_value/annuity/annuity.hpp"

#include <cmath>

#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/rounding.hpp"
#include "time_value/report_frame/time_value_report.hpp"

namespace koba {
namespace {

// The ordinary and the due form of a figure share one mask; only their titles and formulas differ.
constexpr std::string_view kThenFv = "THEN:                    FV = #########.##";
constexpr std::string_view kThenPv = "THEN:                    PV = #########.##";
constexpr std::string_view kThenPmt = "THEN:                   PMT = #########.##";

// In the order of Annuity.
constexpr AnnuityKind kKinds[] = {
    {.screen = "TVFVOA.AID",
     .title = "***                  FUTURE VALUE OF AN ORDINARY ANNUITY                   ***",
     .figure = AnnuityFigure::FutureValue,
     .result = &TimeValueState::futureValue,
     .resultField = "FV",
     .resultMask = kThenFv,
     .interestBearing = [](const TimeValueState& s, double i,
                           double growth) { return (growth - 1) * s.payment / i; }},
    {.screen = "TVFVAD.AID",
     .title = "***                     FUTURE VALUE OF AN ANNUITY DUE                     ***",
     .figure = AnnuityFigure::FutureValue,
     .result = &TimeValueState::futureValue,
     .resultField = "FV",
     .resultMask = kThenFv,
     .interestBearing = [](const TimeValueState& s, double i,
                           double growth) { return (growth - 1) * (1 + i) * s.payment / i; }},
    {.screen = "TVPVOA.AID",
     .title = "***                  PRESENT VALUE OF AN ORDINARY ANNUITY                  ***",
     .figure = AnnuityFigure::PresentValue,
     .result = &TimeValueState::presentValue,
     .resultField = "PV",
     .resultMask = kThenPv,
     .interestBearing = [](const TimeValueState& s, double i,
                           double growth) { return (1 / i - 1 / (i * growth)) * s.payment; }},
    {.screen = "TVPVAD.AID",
     .title = "***                    PRESENT VALUE OF AN ANNUITY DUE                     ***",
     .figure = AnnuityFigure::PresentValue,
     .result = &TimeValueState::presentValue,
     .resultField = "PV",
     .resultMask = kThenPv,
     .interestBearing = [](const TimeValueState& s, double i,
                           double growth) { return (1 / i - 1 / (i * growth)) * (1 + i) * s.payment; }},
    {.screen = "TVSFOA.AID",
     .title = "***          ORDINARY ANNUITY PAYMENT TO ACCUMULATE A FUTURE VALUE         ***",
     .figure = AnnuityFigure::Payment,
     .result = &TimeValueState::payment,
     .resultField = "PMT1",
     .resultMask = kThenPmt,
     .interestBearing = [](const TimeValueState& s, double i,
                           double growth) { return s.futureValue / (growth - 1) * i; }},
    {.screen = "TVSFAD.AID",
     .title = "***            ANNUITY DUE PAYMENT TO ACCUMULATE A FUTURE VALUE            ***",
     .figure = AnnuityFigure::Payment,
     .result = &TimeValueState::payment,
     .resultField = "PMT1",
     .resultMask = kThenPmt,
     .interestBearing = [](const TimeValueState& s, double i,
                           double growth) { return s.futureValue / ((growth - 1) * (1 + i)) * i; }},
};

// This catches a missing or surplus row, but not two rows in the wrong order. It counts up to
// PaymentDue, so an enumerator added after that one needs this line changed as well.
static_assert(std::size(kKinds) == static_cast<std::size_t>(Annuity::PaymentDue) + 1);

}  // namespace

// The enumerator's value is the row index, so only the named enumerators are valid arguments. The
// table is static, so the reference stays good for the whole run.
const AnnuityKind& kindOf(Annuity annuity) { return kKinds[static_cast<int>(annuity)]; }

// Worked example with NOM 10, M 1, YRS 2 and a payment of 100: i is 0.1 and growth 1.21. The
// ordinary FV is 0.21 x 100 / 0.1 = 210 and the due FV 210 x 1.1 = 231. In reverse, the ordinary
// payment for an FV of 210 is 210 / 0.21 x 0.1 = 100.
TimeValueFigure annuity(Annuity annuity, const TimeValueState& state) {
  // Comes before the rates are derived, since the rate per period is a quotient by M.
  if (state.periodsPerYear == 0) return {.refusal = undefinedResult(kPeriodsPerYearZero)};
  const DerivedRates rates = deriveRates(state, RateScaling::TimesHundredth);
  const AnnuityKind& kind = kindOf(annuity);
  const bool payment = kind.figure == AnnuityFigure::Payment;
  // The payment over 0 periods divides by N, or by (1 + i)^0 - 1.
  if (payment && rates.periods == 0) return {.refusal = undefinedResult(kYearsZero)};
  double value = 0;
  // The formulas with interest divide by i, which would give 0 / 0 here. Without interest the time
  // of payment has no effect, so ordinary and due agree: 12 payments of 100 make 1200, and 1200
  // over 12 periods takes 100 each.
  if (state.nominalRatePercent == 0) {
    value = payment ? state.futureValue / rates.periods : state.payment * rates.periods;
  } else {
    value = kind.interestBearing(state, rates.periodRate, std::pow(1 + rates.periodRate, rates.periods));
  }
  // Some entries pass the checks above and still have no finite result. At -100% a period growth
  // is 0 and the present value divides by it; a very long term at a high rate makes growth, and
  // with it the future value, infinite.
  if (!allFinite({value})) return {.refusal = undefinedResult(kNoFiniteResult)};
  // The value goes back unrounded; rounding to cents happens in the report.
  return {.rates = rates, .value = value};
}

Report annuityReport(Annuity annuity, const TimeValueState& state) {
  const ReportLine rateLines[] = {
      maskLine("             Nominal Rate % =       ###.###", {state.nominalRatePercent}),
      maskLine("           Periods Per Year =       ###", {state.periodsPerYear}),
      maskLine("                      Years =       ###.###", {state.years}),
  };
  const AnnuityKind& kind = kindOf(annuity);
  TimeValueReport report{.title = std::string(kind.title)};
  // The given amount is the counterpart of the result: FV when a payment is sought, otherwise the
  // payment.
  if (kind.figure == AnnuityFigure::Payment) {
    report.given.push_back(
        maskLine("GIVEN:                   FV = #########.##", {round2(state.futureValue)}));
  } else {
    report.blanksAfterTitle = 2;
    report.given.push_back(maskLine("GIVEN:                  PMT = #########.##", {state.payment}));
  }
  report.results.push_back(maskLine(std::string(kind.resultMask), {round2(state.*kind.result)}));
  // Appended last so that the rate, M and years stand below the amount, whose line carries the
  // word GIVEN.
  report.given.insert(report.given.end(), std::begin(rateLines), std::end(rateLines));
  return framedReport(report);
}

}  // namespace koba
