#pragma once
// Editing one field element. Editing starts from the element's content, shown
// selected: the first typed character replaces it, Backspace or Delete empty
// it, and a cursor key keeps it and starts editing inside it (the cursor
// starts at its end). Typing stops at the field's width; a number field takes
// only what can still become a number. A text field one character wide holds
// a code letter ("S" for semiannual): a letter typed there becomes a capital,
// on screen and in the reply.

#include <string>

#include "engine/core/keystroke.hpp"
#include "engine/screens/screen_library.hpp"

namespace koba::engine {

class FieldEditor {
 public:
  FieldEditor(const screens::ElementKind& kind, std::string initialText);

  // False when the editor refuses the key (the engine rings the bell).
  bool apply(EditKey key);
  bool type(char character);

  const std::string& text() const { return text_; }
  bool selected() const { return selected_; }
  // False for a number field holding an unfinished number ("-", "1E").
  bool complete() const;

  // The part of the text the field shows (it scrolls when the text is wider
  // than the field), padded to the width, and the cursor's column within it.
  std::string window() const;
  int cursorColumn() const;

 private:
  int firstShown() const;

  screens::ElementKind kind_;
  int width_;
  std::string text_;
  std::size_t cursor_;
  bool selected_ = true;
};

}  // namespace koba::engine
