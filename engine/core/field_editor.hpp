#pragma once
// Editing one field element. Editing starts from the element's content, shown
// selected: the first typed character replaces it, Backspace or Delete empty
// it, and a cursor key keeps it and starts editing inside it (the cursor
// starts at its end). Typing stops at the field's width; a number field takes
// only what can still become a number it can show and send (typed_number.hpp),
// and sends that number without its thousands separators and percent sign.
// A refused key leaves the reason in refusal(). A text field one character wide holds
// a code letter ("S" for semiannual): a letter typed there becomes a capital,
// on screen and in the reply.

#include <string>

#include "engine/core/keystroke.hpp"
#include "engine/screens/screen_library.hpp"

namespace koba::engine {

class FieldEditor {
 public:
  // `field` names the field in the messages of a refused key.
  FieldEditor(std::string field, const screens::ElementKind& kind, std::string initialText);

  // False when the editor refuses the key (the engine rings the bell).
  bool apply(EditKey key);
  bool type(char character);
  // Why the last key was refused, for the message line; empty when it was
  // taken or the refusal needs no words (a cursor key at the end).
  const std::string& refusal() const { return refusal_; }

  const std::string& text() const { return text_; }
  // What the field sends: the text, a number field's without its separators
  // and percent sign. Only when complete().
  std::string sentText() const;
  // Why the text cannot be sent yet; empty when complete().
  std::string whyIncomplete() const;
  bool selected() const { return selected_; }
  // False for a number field holding an unfinished number ("-", "1E").
  bool complete() const;

  // The part of the text the field shows (it scrolls when the text is wider
  // than the field), padded to the width, and the cursor's column within it.
  std::string window() const;
  int cursorColumn() const;

 private:
  int firstShown() const;

  std::string field_;
  screens::ElementKind kind_;
  int width_;
  std::string text_;
  std::string held_;       // the text the entry started from
  bool editsHeld_ = true;  // the text is still the held one, edited; false once replaced or emptied
  std::size_t startLength_;
  std::size_t cursor_;
  bool selected_ = true;
  std::string refusal_;
};

}  // namespace koba::engine
