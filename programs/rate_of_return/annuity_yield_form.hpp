#pragma once
// The annuity yield form (TVYLD1.AID) on RETCALC's shared record.

#include "kernel/dialogue/form.hpp"
#include "programs/rate_of_return/return_values.hpp"

namespace koba {

Form annuityYieldForm(Session& session, ReturnValues& values);

}  // namespace koba
