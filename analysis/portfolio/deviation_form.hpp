#pragma once
// The two-asset standard deviation form PRTSTDEV.AID (main menu item 3).
// Nothing is cleared at entry: values of an earlier visit stay stored.

#include "analysis/portfolio/portfolio_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

Form deviationForm(Session& session, PortfolioState& portfolio);

}  // namespace koba
