#pragma once
// The historic series form (RISK3.AID): N, then one return per period; the
// arithmetic and geometric mean, variance, standard deviation and
// coefficient of variation out.

#include "analysis/risk/historic_series.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

Form historicForm(Session& session, HistoricState& state);

// Entry from the risk menu: the inputs are cleared, the results stay.
void runHistoricCalculator(Session& session, HistoricState& state);

}  // namespace koba
