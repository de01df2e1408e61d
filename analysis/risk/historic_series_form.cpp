/*
 * Connects the historic statistics to the screen RISK3.AID. The form describes how N and the
 * returns are entered, and its calculation runs the routine on the same state, then names the
 * members that hold the five results. Because the form works through pointers and references, the
 * state and the session must outlive it.
 */
#include "analysis/risk/historic_series_form.hpp"

#include "kernel/dialogue/count_checks.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

constexpr std::string_view kCountTooLarge = "THE NUMBER OF OCCURRENCES CANNOT BE GREATER THAN 20.";
constexpr std::string_view kNegativeCount =
    "NUMBER OF OCCURRENCES (N) CANNOT BE NEGATIVE ... CHECK YOUR ENTRIES.";
constexpr std::string_view kNoMeaningfulCv = "Arithmetic mean = 0, No meaningful CV";

// The CV notice of a calculation that was not refused goes before its results.
Refusal calculate(EngineLink& link, HistoricState& state) {
  const HistoricCalculation calculation = calculateHistoric(state);
  // The notice belongs only to results that were stored. Returns of 10 and -10 have a mean of 0,
  // so CV is set to 0 and the user is told that this 0 is no measurement.
  if (!calculation.refusal && calculation.noMeaningfulCv) link.error(kNoMeaningfulCv);
  return calculation.refusal;
}

}  // namespace

// The result fields hold addresses, so the form can be built before any calculation has run and
// still give the figures of the latest one.
Form historicForm(Session& session, HistoricState& state) {
  const Calculation calculation{
      .run = [&session, &state] { return calculate(session.link(), state); },
      .results = {{.field = "AMEAN", .value = &state.arithmeticMeanPercent},
                  {.field = "GMEAN", .value = &state.geometricMeanPercent},
                  {.field = "VAR", .value = &state.variancePercentSquared},
                  {.field = "STDDEV", .value = &state.stdDevPercent},
                  {.field = "CV", .value = &state.coefficientOfVariation}},
      .report = [&state] { return historicReport(state); },
  };
  return {
      .screen = "RISK3.AID",
      .items =
          {
              FormField{.name = "N",
                        .number = &state.count,
                        .checks = countChecks(state.count, kMaxPeriods, kCountTooLarge, kNegativeCount)},
              RowBlock{.count = &state.count,
                       .labelField = "RETSTRING",
                       .columns = {{.name = "RETURN", .elements = state.returnsPercent}}},
          },
      .clear = [&state] { clearHistoricInputs(state); },
      .calculation = calculation,
  };
}

void runHistoricCalculator(Session& session, HistoricState& state) {
  // The state outlives a visit, so without this step the N and returns of the previous visit would
  // still be there when the form opens.
  clearHistoricInputs(state);
  runForm(session, historicForm(session, state));
}

}  // namespace koba
