#pragma once
// BONDRATE's one form: the bond's figures in, the current yield and the yield
// to maturity out.

#include "kernel/dialogue/form.hpp"
#include "programs/bond_yield/bond_yield.hpp"

namespace koba {

struct BondYieldValues {
  BondYieldInputs inputs;
  BondYieldResults results;  // of the last calculation that had a yield
};

Form bondYieldForm(Session& session, BondYieldValues& values);

}  // namespace koba
