#pragma once
// A calculator's form as data: its screen, its fields in dialogue order with
// their checks and any key that means something else on them, and its
// compute, clear and report routines. runForm walks the table.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine_contract/key_names.hpp"
#include "kernel/engine_link/exit_keys.hpp"

namespace koba {

class Session;

// A check on a stored value. When it fails the ERROR with `message` is shown
// and the dialogue continues at `continueAt` (empty: the same field); the key
// is not looked at.
struct FieldCheck {
  std::function<bool()> passes{};
  std::string message{};
  std::string continueAt{};
};

// Where the dialogue goes after a field's own key action.
enum class StepOutcome { SameField, NextField, FirstField, Restart, Leave };

// A key that means something else on one field than the usual key table says.
struct KeyOverride {
  Key key{};
  std::function<StepOutcome()> action{};
};

// Converts an entered value before it is stored (for example a percent
// entered and a fraction stored).
using StoreConversion = double (*)(double entered);

struct FormField {
  std::string name{};
  double* number = nullptr;     // a number field's variable
  std::string* text = nullptr;  // a text field's variable (INPUT read as text)
  StoreConversion storeAs = nullptr;
  std::vector<FieldCheck> checks{};
  std::vector<KeyOverride> keyOverrides{};
  // Runs when RET or TAB leaves the field forward (for example to prepare rows).
  std::function<void()> onLeaveForward{};
};

// One array field of a row: element i is elements[i - 1].
struct RowColumn {
  std::string name{};
  std::span<double> elements{};
  StoreConversion storeAs = nullptr;
  std::vector<FieldCheck> checks{};
};

// Rows 1 to the count, each asked column by column. The count is read when
// the rows are entered; a count of 0 or less asks no rows.
struct RowBlock {
  const double* count = nullptr;
  std::string labelField{};  // shows " i:" on every row when the rows are entered; empty: none
  std::string labelEnd = ":";  // what follows the row number in a label (": " on some forms)
  std::vector<RowColumn> columns{};
};

using FormItem = std::variant<FormField, RowBlock>;

struct Form {
  std::string screen{};
  std::vector<std::string> merges{};
  std::string_view exitKeys = exit_keys::kForm;
  std::vector<FormItem> items{};
  std::function<void()> compute{};
  std::function<void()> clear{};
  std::function<void()> report{};  // computes first, then prints
  // Runs each time the form has been shown (after USE, MERGE and EXIT),
  // before its first field is asked.
  std::function<void()> onShow{};
  // The checks a page makes before PGD leaves it: false (after the check's
  // own ERROR) keeps the user on the page, at `refusedPageDownAt` (empty: the
  // first field), without showing the page again.
  std::function<bool()> mayPageDown{};
  std::string refusedPageDownAt{};
};

// How a form dialogue ended: ESC on any field, or PGD / PGU where declared.
enum class FormExit { Escape, PageDown, PageUp };

// Shows the form and runs its field dialogue until ESC (or a page key).
FormExit runForm(Session& session, const Form& form);

}  // namespace koba
