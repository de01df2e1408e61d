#pragma once
// CALLPUT's two forms on the program's one set of values: the Black-Scholes
// call and put (BS.AID) and the implied volatility of a call (BSIMPVAR.AID).

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/limit_message.hpp"
#include "programs/options/option_values.hpp"

namespace koba {

// What the two forms work on for the whole run of CALLPUT.
struct OptionDialogue {
  OptionValues values;
  // An implied-volatility search that ran out of reach says so until the next calculation.
  LimitMessage limit;
};

Form blackScholesForm(Session& session, OptionDialogue& dialogue);
Form impliedVolatilityForm(Session& session, OptionDialogue& dialogue);

}  // namespace koba
