/*
 * Connects the probability statistics to the screen RISK2.AID. Each row pairs a return, kept as
 * typed, with a probability that is converted on its way into the state and back again for
 * display. The calculation reads those fractions, and the form's result fields point at the
 * members it fills. Clearing replaces the whole state, results included, which differs from the
 * historic form, where results survive a clear.
 */
#include "analysis/risk/probability_distribution_form.hpp"

#include "kernel/dialogue/count_checks.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/numeric/percent.hpp"

namespace koba {
namespace {

constexpr std::string_view kCountTooLarge = "THE NUMBER OF OCCURRENCES CANNOT BE GREATER THAN 8.";
constexpr std::string_view kNoMeaningfulCv = "Expected value = 0, No meaningful CV";
constexpr std::string_view kNegativeCount =
    "NUMBER OF OCCURRENCES (N) CANNOT BE NEGATIVE ... CHECK YOUR ENTRIES.";

// This and the next function must stay inverses: an entry of 25 is stored as 0.25 and shown as 25
// again. Changing one alone would alter the figure the user sees, and the check on the total
// expects fractions that add up to 1.
double probabilityFraction(double percent) { return percentToFraction(percent, RateScaling::OverHundred); }
double probabilityPercent(double fraction) { return fraction * 100; }

// The CV notice of a calculation that was not refused goes before its results.
Refusal calculate(EngineLink& link, ProbabilityState& state) {
  const ProbabilityCalculation calculation = calculateProbability(state);
  // The refusal is tested first, since the notice speaks of a CV that was stored as 0. Returns of
  // 10 and -10 at 50 % each lead here.
  if (!calculation.refusal && calculation.noMeaningfulCv) link.error(kNoMeaningfulCv);
  return calculation.refusal;
}

}  // namespace

// The form keeps the address of state in its fields and functions, so state must stay in place for
// as long as the form is used.
Form probabilityForm(Session& session, ProbabilityState& state) {
  const Calculation calculation{
      .run = [&session, &state] { return calculate(session.link(), state); },
      .results = {{.field = "EVALUE", .value = &state.expectedValuePercent},
                  {.field = "VAR", .value = &state.variancePercentSquared},
                  {.field = "STDDEV", .value = &state.stdDevPercent},
                  {.field = "CV", .value = &state.coefficientOfVariation}},
      .report = [&state] { return probabilityReport(state); },
  };
  return {
      .screen = "RISK2.AID",
      .items =
          {
              FormField{.name = "N",
                        .number = &state.count,
                        .checks = countChecks(state.count, kMaxOutcomes, kCountTooLarge, kNegativeCount)},
              RowBlock{.count = &state.count,
                       .labelField = "RETSTRING",
                       .columns = {{.name = "RETURN", .elements = state.returnsPercent},
                                   {.name = "PROB",
                                    .elements = state.probabilityFractions,
                                    .storeAs = probabilityFraction,
                                    .shownAs = probabilityPercent}}},
          },
      .clear = [&state] { state = ProbabilityState{}; },
      .calculation = calculation,
  };
}

void runProbabilityCalculator(Session& session) {
  // A local state gives each visit fresh zeros. It is declared outside the call so that it lives
  // until runForm returns, and the form's pointers into it stay valid until then.
  ProbabilityState state;
  runForm(session, probabilityForm(session, state));
}

}  // namespace koba
