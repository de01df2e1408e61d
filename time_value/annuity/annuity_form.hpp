#pragma once
// The forms of the six annuity calculators on the shared record: NOM, M, YRS
// and the payment (PMT1 element 1) in, FV or PV out; or NOM, M, YRS and FV in,
// the payment out. PMT1 elements 2 and 3 show the payment again.

#include "kernel/dialogue/form.hpp"
#include "time_value/annuity/annuity.hpp"

namespace koba {

Form annuityForm(Session& session, TimeValueState& state, Annuity annuity);

}  // namespace koba
