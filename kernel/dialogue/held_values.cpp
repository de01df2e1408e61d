/*
 * Writes a form's stored inputs back to the screen, item by item. Plain fields go through
 * showField and row blocks through showRows, which puts up the labels before the values. Numbers
 * pass through the field's shownAs on the way, while text is sent as it is held.
 */
#include "kernel/dialogue/held_values.hpp"

#include <cassert>

#include "kernel/dialogue/form_position.hpp"
#include "kernel/engine_link/number_text.hpp"

namespace koba {
namespace {

double shown(double held, StoreConversion shownAs) { return shownAs ? shownAs(held) : held; }

void showField(EngineLink& link, const FormField& field) {
  // Text takes precedence over a number, and an empty text sends nothing.
  if (field.text) {
    if (field.text->empty()) return;
    if (field.element) {
      link.displayText(field.name, *field.element, *field.text);
    } else {
      link.displayText(field.name, *field.text);
    }
    return;
  }
  // The test is on the stored value, before shownAs is applied.
  if (!field.number || *field.number == 0) return;
  assert((!field.storeAs || field.shownAs) && "a converted value needs its way back to the screen");
  const double value = shown(*field.number, field.shownAs);
  if (field.element) {
    link.display(field.name, *field.element, value);
  } else {
    link.display(field.name, value);
  }
}

void showRows(EngineLink& link, const RowBlock& rows) {
  const int count = rowsAsked(rows);
  // A block that asks no rows gets neither labels nor values.
  if (count == 0) return;
  showRowLabels(link, rows);
  for (int row = 1; row <= count; ++row) {
    for (const RowColumn& column : rows.columns) {
      // Rows count from 1 on the screen but from 0 in the vector, so row 1 reads element 0.
      const double held = column.elements[static_cast<std::size_t>(row - 1)];
      if (held == 0) continue;
      assert((!column.storeAs || column.shownAs) && "a converted value needs its way back to the screen");
      link.display(column.name, element(row), shown(held, column.shownAs));
    }
  }
}

}  // namespace

void showHeldValues(EngineLink& link, const Form& form) {
  for (const FormItem& item : form.items) {
    if (const auto* field = std::get_if<FormField>(&item)) {
      showField(link, *field);
    } else {
      showRows(link, std::get<RowBlock>(item));
    }
  }
}

// Also called when the dialogue moves into a block, since the count may have been typed after the
// form was shown.
void showRowLabels(EngineLink& link, const RowBlock& rows) {
  if (rows.labelField.empty()) return;
  const int count = rowsAsked(rows);
  for (int row = 1; row <= count; ++row) {
    link.displayText(rows.labelField, element(row), indexText(row) + rows.labelEnd);
  }
}

}  // namespace koba
