#include "analysis/risk/probability_distribution_form.hpp"

#include "kernel/dialogue/count_checks.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "kernel/numeric/percent.hpp"

namespace koba {
namespace {

constexpr std::string_view kCountTooLarge = "THE NUMBER OF OCCURRENCES CANNOT BE GREATER THAN 8.";
constexpr std::string_view kNotTotal100 = "PROBABILITIES DO NOT TOTAL 100% ...CORRECT YOUR ERROR, PLEASE";
constexpr std::string_view kNoMeaningfulCv = "Expected value = 0, No meaningful CV";
constexpr std::string_view kNegativeCount = "THE NUMBER OF OCCURRENCES (N) CANNOT BE NEGATIVE.";
constexpr std::string_view kNegativeVariance = "PROBABILITIES CANNOT BE NEGATIVE";
constexpr std::string_view kTooLarge = "RESULTS TOO LARGE TO SHOW";

double probabilityFraction(double percent) { return percentToFraction(percent, RateScaling::OverHundred); }

// Shows the ERROR of a calculation that stopped (false) or the CV notice of a complete one.
bool calculate(EngineLink& link, ProbabilityState& state) {
  const ProbabilityCalculation calculation = calculateProbability(state);
  switch (calculation.outcome) {
    case ProbabilityOutcome::NotTotal100:
      link.error(kNotTotal100);
      return false;
    case ProbabilityOutcome::NegativeVariance:
      return !undefinedIf(link, true, kNegativeVariance);
    case ProbabilityOutcome::TooLarge:
      return !undefinedIf(link, true, kTooLarge);
    case ProbabilityOutcome::Computed:
      break;
  }
  if (calculation.noMeaningfulCv) link.error(kNoMeaningfulCv);
  return true;
}

}  // namespace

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
                                    .storeAs = probabilityFraction}}},
          },
      .clear = [&state] { state = ProbabilityState{}; },
      .calculation = calculation,
  };
}

void runProbabilityCalculator(Session& session) {
  ProbabilityState state;
  runForm(session, probabilityForm(session, state));
}

}  // namespace koba
