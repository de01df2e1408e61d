/*
 * Holds one field's text, cursor and selection while keys change them. Every key first clears the
 * last refusal. A typed character is tried on a copy, which replaces the text only after the
 * number and width checks pass, so a refused one leaves text, cursor and selection as they were.
 * The view is worked out afresh from text and cursor: window() and cursorColumn() both build on
 * firstShown() and so agree.
 */
#include "engine/core/field_editor.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/number_text.hpp"
#include "engine/core/typed_number.hpp"

namespace koba::engine {
namespace {

bool isNumberField(const screens::ElementKind& kind) {
  return std::holds_alternative<screens::NumberField>(kind);
}

bool isCodeLetterField(const screens::ElementKind& kind) {
  const auto* text = std::get_if<screens::TextField>(&kind);
  return text && text->width == 1;
}

}  // namespace

// The last three initializers read text_, so text_ must stay declared before held_, startLength_
// and cursor_ in the class.
FieldEditor::FieldEditor(std::string field, const screens::ElementKind& kind, std::string initialText)
    : field_(std::move(field)),
      kind_(kind),
      width_(screens::elementWidth(kind)),
      text_(std::move(initialText)),
      held_(text_),
      startLength_(text_.size()),
      cursor_(text_.size()) {}

bool FieldEditor::apply(EditKey key) {
  refusal_.clear();
  const bool wasSelected = std::exchange(selected_, false);
  switch (key) {
    case EditKey::Backspace:
    case EditKey::Delete:
      if (wasSelected) {
        editsHeld_ = false;
        text_.clear();
        cursor_ = 0;
        return true;
      }
      if (key == EditKey::Backspace) {
        if (cursor_ == 0) return false;
        text_.erase(--cursor_, 1);
      } else {
        if (cursor_ == text_.size()) return false;
        text_.erase(cursor_, 1);
      }
      return true;
    case EditKey::Left:
      // Ending the selection counts as taken even if the cursor cannot move: in a fresh empty
      // field the first Left returns true, the next false.
      if (cursor_ == 0) return wasSelected;
      --cursor_;
      return true;
    case EditKey::Right:
      if (cursor_ == text_.size()) return wasSelected;
      ++cursor_;
      return true;
    case EditKey::Home: cursor_ = 0; return true;
    case EditKey::End: cursor_ = text_.size(); return true;
    case EditKey::Up:
    // Up and Down do nothing here, so they put back the selection cleared above.
    case EditKey::Down: selected_ = wasSelected; return false;
  }
  return false;
}

bool FieldEditor::type(char character) {
  refusal_.clear();
  if (character < ' ' || character > '~') return false;
  if (isCodeLetterField(kind_))
    character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  // Typing over the selection replaces the held text, so neither its content nor its length then
  // counts in the checks below.
  const bool editsHeldText = !selected_ && editsHeld_;
  std::string edited = selected_ ? std::string{} : text_;
  const std::size_t at = selected_ ? 0 : cursor_;
  const std::string before = edited;
  edited.insert(at, 1, character);
  if (const auto* picture = std::get_if<screens::NumberField>(&kind_)) {
    if (auto why =
            whyRefused(field_, *picture, editsHeldText ? held_ : std::string{}, before, edited, character)) {
      refusal_ = std::move(*why);
      return false;
    }
  }
  // A held figure longer than the field (a carried result's 16 digits) may be
  // edited back to its own length; typing otherwise stops at the width.
  const std::size_t longest = std::max(static_cast<std::size_t>(width_), editsHeldText ? startLength_ : 0);
  // With width 8 and a held text of 16 characters, one erased character may be typed again, but a
  // 17th is refused.
  if (edited.size() > longest) {
    refusal_ =
        "THIS FIELD HOLDS AT MOST " + std::to_string(width_) + (width_ == 1 ? " CHARACTER" : " CHARACTERS");
    return false;
  }
  text_ = std::move(edited);
  cursor_ = at + 1;
  editsHeld_ = editsHeldText;
  selected_ = false;
  return true;
}

bool FieldEditor::complete() const { return whyIncomplete().empty(); }

std::string FieldEditor::sentText() const {
  if (!isNumberField(kind_) || text_.empty()) return text_;
  // An empty number field never gets here; it is sent as empty text.
  return readTypedNumber(text_).sent;
}

std::string FieldEditor::whyIncomplete() const {
  if (!isNumberField(kind_)) return {};
  return whyUnfinished(text_).value_or(std::string{});
}

int FieldEditor::firstShown() const {
  // A text wider than the field scrolls so that the cursor stays inside; a
  // cursor after the last character of a full field stands on that character.
  const int size = static_cast<int>(text_.size());
  if (size <= width_) return 0;
  // For 8 characters in a width of 5, cursor 2 gives 0, cursor 5 gives 1, and cursor 8 gives 4,
  // cut to 3 so that the field stays filled.
  return std::clamp(static_cast<int>(cursor_) - width_ + 1, 0, size - width_);
}

std::string FieldEditor::window() const {
  std::string shown = text_.substr(static_cast<std::size_t>(firstShown()), static_cast<std::size_t>(width_));
  shown.resize(static_cast<std::size_t>(width_), ' ');
  return shown;
}

int FieldEditor::cursorColumn() const {
  // In that last case 8 - 3 is 5, one past the field, so the cursor is held at column 4.
  return std::min(static_cast<int>(cursor_) - firstShown(), width_ - 1);
}

}  // namespace koba::engine
