#pragma once
// CALLPUT's two forms on the program's one set of values: the Black-Scholes
// call and put (BS.AID) and the implied volatility of a call (BSIMPVAR.AID).

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/fraction_reading.hpp"
#include "programs/options/black_scholes.hpp"
#include "programs/options/implied_volatility.hpp"
#include "programs/options/option_values.hpp"

namespace koba {

// What the two forms work on for the whole run of CALLPUT: the shared values,
// and what each form shows and prints from its last calculation that had a result.
struct OptionDialogue {
  OptionValues values;
  BlackScholesResults blackScholesShown;
  ImpliedVolatilityResults impliedShown;
};

// R and sigma are fractions; values that read like percent figures are said to be read as fractions.
inline const FractionReading kRiskFreeRateReading{.what = "R", .readsAsPercentAbove = 1, .per = " A YEAR"};
inline const FractionReading kDeviationReading{.what = "THE DEVIATION", .readsAsPercentAbove = 5, .per = " A YEAR"};

Form blackScholesForm(Session& session, OptionDialogue& dialogue);
Form impliedVolatilityForm(Session& session, OptionDialogue& dialogue);

}  // namespace koba
