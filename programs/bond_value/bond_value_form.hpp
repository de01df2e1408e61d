#pragma once
// DURCALC's one form: the bond's figures in, its market value and duration out.

#include "kernel/dialogue/form.hpp"
#include "programs/bond_value/bond_value.hpp"

namespace koba {

struct BondValueValues {
  BondValueInputs inputs;
  BondValueResults results;  // of the last calculation that had a value
};

Form bondValueForm(Session& session, BondValueValues& values);

}  // namespace koba
