#pragma once
// DURCALC's one form: the bond's figures in, its market value and duration out.

#include "kernel/dialogue/form.hpp"
#include "programs/bond_value/bond_value.hpp"

namespace koba {

Form bondValueForm(Session& session, BondValueInputs& inputs);

}  // namespace koba
