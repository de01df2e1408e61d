#pragma once
// A calculator's form as data: its screen, its fields in dialogue order with
// their checks and any key that means something else on them, and its
// compute, clear and report routines. runForm walks the table.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine_contract/key_names.hpp"
#include "kernel/dialogue/calculation.hpp"
#include "kernel/engine_link/exit_keys.hpp"

namespace koba {

class Session;

// A check on a stored value. When it fails the form's result fields blank,
// the ERROR with `message` is shown and the dialogue continues at
// `continueAt` (empty: the same field); the key is not looked at (FK5 only
// where the check refuses clearing).
struct FieldCheck {
  std::function<bool()> passes{};
  std::string message{};
  std::string continueAt{};
  // False for a check that FK5 passes over: the clear routine resets the value.
  bool refusesClear = true;
};

// Where the dialogue goes after a key of a form's, field's or row column's own meaning.
enum class Move {
  SameField,   // the same field (the same element of a row) again
  NextField,   // the next field, as TAB goes: nothing computed
  LikeRet,     // what RET does there: on the last field compute, then the first field
  FirstField,  // the form's first field
  ToField,     // the field named in StepOutcome::field
  Restart,     // show the form again from its USE (as after FK5's clear)
  Leave,       // leave the form as ESC does
  PageDown,    // leave the page for the next page (the page's mayPageDown still decides)
  PageUp,      // leave the page for the previous page
  FirstPage,   // leave the page for the first page of the form (FK5 on a later page)
};

struct StepOutcome {
  Move move = Move::SameField;
  std::string field{};  // Move::ToField: the field (of a row: its row, or row 1) to go to

  StepOutcome(Move m = Move::SameField) : move(m) {}  // implicit: a bare Move is an outcome
};

inline StepOutcome goToField(std::string field) {
  StepOutcome outcome(Move::ToField);
  outcome.field = std::move(field);
  return outcome;
}

// Where a key was pressed, for a key action that depends on it.
struct StepAt {
  std::string_view field;
  int row = 0;             // 1-based row of a row column; 0 on a plain field
  bool lastField = false;  // the form's last field (RET there computes)
};

// A key that means something else than the usual key table says: on one
// field, on one row column, or on every field of a form. The field's or
// column's own meaning comes before the form's.
struct KeyOverride {
  Key key{};
  std::function<StepOutcome(const StepAt& at)> action{};
};

// Converts an entered value before it is stored (for example a percent
// entered and a fraction stored).
using StoreConversion = double (*)(double entered);

struct FormField {
  std::string name{};
  // One element of an array field asked as a field of its own ("INPUT,PMT1,1,RC"
  // with fixedElement(1)); empty: a plain field.
  std::optional<Element> element{};
  double* number = nullptr;     // a number field's variable
  std::string* text = nullptr;  // a text field's variable (INPUT read as text)
  StoreConversion storeAs = nullptr;
  StoreConversion shownAs = nullptr;  // the stored value back to its entered form (storeAs undone)
  std::vector<FieldCheck> checks{};
  std::vector<KeyOverride> keyOverrides{};
  // Runs when RET or TAB leaves the field forward (for example to prepare rows).
  std::function<void()> onLeaveForward{};
  // Asked only while this holds (empty: always); when the dialogue reaches
  // the field and it does not hold, `whenSkipped` runs and the dialogue goes
  // on to the next field. A field with askIf is never the form's last.
  std::function<bool()> askIf{};
  std::function<void()> whenSkipped{};
  // Runs right after the value is stored, before the checks, whatever the key
  // (a value formed at once from it, such as N = YRS x M).
  std::function<void()> afterStore{};
};

// One array field of a row: element i is elements[i - 1].
struct RowColumn {
  std::string name{};
  std::span<double> elements{};
  StoreConversion storeAs = nullptr;
  StoreConversion shownAs = nullptr;  // the stored value back to its entered form (storeAs undone)
  std::vector<FieldCheck> checks{};
  std::vector<KeyOverride> keyOverrides{};
};

// Rows 1 to the count, each asked column by column. The count is read when
// the rows are entered; a count of 0 or less asks no rows.
struct RowBlock {
  const double* count = nullptr;
  std::string labelField{};    // shows " i:" on every row when the rows are entered; empty: none
  std::string labelEnd = ":";  // what follows the row number in a label (": " on some forms)
  std::vector<RowColumn> columns{};
};

using FormItem = std::variant<FormField, RowBlock>;

struct Form {
  std::string screen{};
  std::vector<std::string> merges{};
  // The keys that end a field's entry. A page key the form does not list here
  // (one declared by a pop-up's later EXIT) acts as RET.
  std::string_view exitKeys = exit_keys::kForm;
  bool exitFirst = false;  // EXIT is sent before USE (and MERGE) instead of after
  std::vector<FormItem> items{};
  // FK3, and RET on the last field: `compute` when given, else the
  // calculation's run and its result fields.
  std::function<void()> compute{};
  std::function<void()> clear{};
  // FK9: `report` when given (it computes first, then prints), else the
  // calculation's run, its result fields and its report.
  std::function<void()> report{};
  Calculation calculation{};
  // Keys with a meaning of their own on every field of the form.
  std::vector<KeyOverride> keyOverrides{};
  // Runs each time the form has been shown (after USE, MERGE, EXIT and the
  // input fields' held values), before its first field is asked.
  std::function<void()> onShow{};
  // The checks a page makes before PGD leaves it: false (after the check's
  // own ERROR) keeps the user on the page, at `refusedPageDownAt` (empty: the
  // first field), without showing the page again.
  std::function<bool()> mayPageDown{};
  std::string refusedPageDownAt{};
};

// How a page of a form was left: ESC, or a move to another page.
enum class PageExit { Escape, PageDown, PageUp, FirstPage };

// Shows the form, with the values its input fields hold (held_values.hpp), and
// runs its field dialogue until ESC or a page move (PGD or
// PGU where the form declares it, or a key action's page move).
PageExit runForm(Session& session, const Form& form);

}  // namespace koba
