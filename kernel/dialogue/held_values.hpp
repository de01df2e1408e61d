#pragma once
// What a form shows of its own inputs when it is shown: every input field
// holding a value other than 0 shows it (through the field's shownAs, if it
// stores a converted value), and a row block shows its row labels and the
// rows up to its count. A field whose value is 0 stays blank, so blank always
// means 0, and the first key on a field keeps or replaces what the user sees.

#include "kernel/dialogue/form.hpp"
#include "kernel/engine_link/engine_link.hpp"

namespace koba {

void showHeldValues(EngineLink& link, const Form& form);

// " 1:" to " n:" (the block's labelEnd) in the block's label field, for the rows it asks.
void showRowLabels(EngineLink& link, const RowBlock& rows);

}  // namespace koba
