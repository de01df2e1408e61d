#pragma once
// Where a form dialogue stands: one field, or one element of one array field
// of a row, and how the dialogue moves forward through the form's items.

#include <cstddef>
#include <string_view>

#include "kernel/dialogue/form.hpp"

namespace koba {

struct FormPosition {
  std::size_t item = 0;
  int row = 0;  // 1-based row of a RowBlock; 0 for a plain field
  std::size_t column = 0;
};

// The rows a block asks: 1 up to its count, at most as many as its columns hold.
int rowsAsked(const RowBlock& rows);

// The first position at or after `item`, skipping row blocks that ask no rows;
// past the last item it wraps to the first position of the form.
FormPosition firstPositionFrom(const Form& form, std::size_t item);

// The position after `at` when the user moves forward.
FormPosition nextPosition(const Form& form, const FormPosition& at);

// True on the form's last field: the last plain field, or the last column of
// the row whose number equals the count when the form ends with rows.
bool isLastField(const Form& form, const FormPosition& at);

// The position of the field named `name` (a plain field, or a column of a
// row block: its row at `from` if it is in the same block, else row 1).
FormPosition positionOfField(const Form& form, std::string_view name, const FormPosition& from);

}  // namespace koba
