#pragma once
// The implied volatility of a call form (BSIMPVAR.AID) on CALLPUT's shared values.

#include "kernel/dialogue/form.hpp"
#include "programs/options/option_dialogue.hpp"

namespace koba {

Form impliedVolatilityForm(Session& session, OptionDialogue& dialogue);

}  // namespace koba
