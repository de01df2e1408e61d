#pragma once
// The Black-Scholes call and put form (BS.AID) on CALLPUT's shared values.

#include "kernel/dialogue/form.hpp"
#include "programs/options/option_dialogue.hpp"

namespace koba {

Form blackScholesForm(Session& session, OptionDialogue& dialogue);

}  // namespace koba
