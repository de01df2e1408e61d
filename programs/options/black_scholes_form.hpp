#pragma once
// The Black-Scholes call and put form (BS.AID) on CALLPUT's shared values.

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/fraction_reading.hpp"
#include "programs/options/option_dialogue.hpp"

namespace koba {

// R and sigma are fractions on both option forms; values that read like
// percent figures are said to be read as fractions.
inline const FractionReading kRiskFreeRateReading{.what = "R", .readsAsPercentAbove = 1, .per = " A YEAR"};
inline const FractionReading kDeviationReading{
    .what = "THE DEVIATION", .readsAsPercentAbove = 5, .per = " A YEAR"};

Form blackScholesForm(Session& session, OptionDialogue& dialogue);

}  // namespace koba
