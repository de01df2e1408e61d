#pragma once
// BONDRATE's one form: the bond's figures in, the current yield and the yield
// to maturity out.

#include "kernel/dialogue/form.hpp"
#include "programs/bond_yield/bond_yield.hpp"

namespace koba {

Form bondYieldForm(Session& session, BondYieldInputs& inputs);

}  // namespace koba
