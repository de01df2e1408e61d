/*
 * Resets the shared record, derives the periodic rate and N from it, and writes accepted figures
 * back.
 */
#include "time_value/time_value_state/time_value_state.hpp"

namespace koba {

void clearTimeValues(TimeValueState& state) {
  const double periodsPerYear = state.periodsPerYear;
  const auto payments = state.payments;
  // Replacing the whole record resets every field, so what must survive is copied out beforehand.
  state = TimeValueState{};
  state.periodsPerYear = periodsPerYear;
  state.payments = payments;
}

// M must not be 0, as it is the divisor. NOM = 12, M = 12 and YRS = 2.5 give 0.12 a year, N = 30
// and i = 0.01.
DerivedRates deriveRates(const TimeValueState& state, RateScaling scaling) {
  const double annualRate = percentToFraction(state.nominalRatePercent, scaling);
  return {.annualRate = annualRate,
          .periods = state.periodsPerYear * state.years,
          .periodRate = annualRate / state.periodsPerYear};
}

void storeRates(TimeValueState& state, const DerivedRates& rates) {
  state.annualRate = rates.annualRate;
  state.periods = rates.periods;
  state.periodRate = rates.periodRate;
}

void keepFigure(TimeValueState& state, const TimeValueFigure& figure, double& result) {
  storeRates(state, figure.rates);
  result = figure.value;
}

}  // namespace koba
