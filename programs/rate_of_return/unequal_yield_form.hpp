#pragma once
// The unequal-payment yield form (TVYLD2.AID) on RETCALC's shared record.

#include "kernel/dialogue/form.hpp"
#include "programs/rate_of_return/return_values.hpp"

namespace koba {

Form unequalYieldForm(Session& session, ReturnValues& values);

}  // namespace koba
