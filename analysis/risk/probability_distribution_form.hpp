#pragma once
// The probability distribution form (RISK2.AID): N, then one row of return
// and probability per outcome; the expected value, variance, standard
// deviation and coefficient of variation out.

#include "analysis/risk/probability_distribution.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

Form probabilityForm(Session& session, ProbabilityState& state);

// Entry from the risk menu: every value starts at 0 on each visit.
void runProbabilityCalculator(Session& session);

}  // namespace koba
