#pragma once
// What CALLPUT's two forms, the Black-Scholes call and put (BS.AID) and the
// implied volatility of a call (BSIMPVAR.AID), work on.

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

}  // namespace koba
