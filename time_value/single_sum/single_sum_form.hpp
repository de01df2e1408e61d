#pragma once
// The forms of TVFV (NOM, M, YRS, PV in; FV out) and TVPV (NOM, M, YRS, FV
// in; PV out) on the shared record.

#include "kernel/dialogue/form.hpp"
#include "time_value/single_sum/single_sum.hpp"

namespace koba {

Form singleSumForm(Session& session, TimeValueState& state, SingleSum which);

}  // namespace koba
