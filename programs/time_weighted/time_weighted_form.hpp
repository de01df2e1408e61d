#pragma once
// GEOMEAN's one form: the number of years and the starting price, then one
// row of year-end price and dividend per year; the time-weighted return out.

#include "kernel/dialogue/form.hpp"
#include "programs/time_weighted/time_weighted.hpp"

namespace koba {

Form timeWeightedForm(Session& session, TimeWeightedValues& values);

}  // namespace koba
