/*
 * Works out where a form dialogue stands and moves next, as an item, row and column. nextPosition
 * goes across a row, then down the block, and leaves finding the following item to
 * firstPositionFrom. Both read the row count afresh through rowsAsked, so a count typed earlier in
 * the form decides which rows come later.
 */
#include "kernel/dialogue/form_position.hpp"

#include "kernel/numeric/rows_in_use.hpp"

#include <algorithm>
#include <cassert>

namespace koba {

int rowsAsked(const RowBlock& rows) {
  assert(rows.count && !rows.columns.empty());
  std::size_t capacity = rows.columns.front().elements.size();
  // The shortest column sets the limit, so a row that is asked has an element in each column.
  for (const RowColumn& column : rows.columns) capacity = std::min(capacity, column.elements.size());
  return static_cast<int>(rowsInUse(*rows.count, capacity));
}

FormPosition firstPositionFrom(const Form& form, std::size_t item) {
  // The second pass starts again at item 0: from the end of the form, or with only empty blocks
  // left, the search wraps round.
  for (std::size_t pass = 0; pass < 2; ++pass) {
    for (; item < form.items.size(); ++item) {
      const auto* rows = std::get_if<RowBlock>(&form.items[item]);
      if (!rows) return {item, 0, 0};
      if (rowsAsked(*rows) > 0) return {item, 1, 0};
    }
    item = 0;
  }
  assert(false && "a form needs at least one field to ask");
  return {};
}

FormPosition nextPosition(const Form& form, const FormPosition& at) {
  if (const auto* rows = std::get_if<RowBlock>(&form.items[at.item])) {
    // With 2 columns and 3 rows, row 1 column 1 leads to row 2 column 0, and row 3 column 1 leaves
    // the block.
    if (at.column + 1 < rows->columns.size()) return {at.item, at.row, at.column + 1};
    if (at.row < rowsAsked(*rows)) return {at.item, at.row + 1, 0};
  }
  return firstPositionFrom(form, at.item + 1);
}

bool isLastField(const Form& form, const FormPosition& at) {
  if (at.item + 1 != form.items.size()) return false;
  const auto* rows = std::get_if<RowBlock>(&form.items[at.item]);
  if (!rows) return true;
  return at.column + 1 == rows->columns.size() && at.row == *rows->count;
}

FormPosition positionOfField(const Form& form, std::string_view name, const FormPosition& from) {
  for (std::size_t item = 0; item < form.items.size(); ++item) {
    if (const auto* field = std::get_if<FormField>(&form.items[item])) {
      if (field->name == name) return {item, 0, 0};
      continue;
    }
    const auto& rows = std::get<RowBlock>(form.items[item]);
    for (std::size_t column = 0; column < rows.columns.size(); ++column) {
      if (rows.columns[column].name != name) continue;
      const int row = from.item == item && from.row > 0 ? from.row : 1;
      return {item, row, column};
    }
  }
  assert(false && "a check continues at a field the form does not have");
  return from;
}

}  // namespace koba
