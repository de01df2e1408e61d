#pragma once
// What one field element holds: nothing, a number kept as the exact text it
// came in (so that passing over the field answers with exactly that text), or
// a label shown unchanged.

#include <string>
#include <string_view>

#include "engine/screens/screen_library.hpp"

namespace koba::engine {

struct FieldValue {
  enum class Kind { Empty, Number, Label };
  Kind kind = Kind::Empty;
  std::string text;

  friend bool operator==(const FieldValue&, const FieldValue&) = default;
};

// The value a DISPLAY text (or the text a user left in the field) stands for
// in a field of that kind: blanks alone empty the field; a number field takes
// a number text (blanks around it dropped); anything else is a label, kept
// with its blanks.
FieldValue valueOfText(std::string_view text, const screens::ElementKind& kind);

// The characters the element shows: exactly the field's width. Numbers follow
// the picture (fitNumber: with fewer decimals, or in exponent form, where it is
// too narrow); labels and texts are right-aligned.
std::string shownValue(const FieldValue& value, const screens::ElementKind& kind);

// Where editing starts: the exact number text or the text of a text field.
// A label in a number field is not a number the user could keep, so editing
// starts empty there.
std::string editableText(const FieldValue& value, const screens::ElementKind& kind);

}  // namespace koba::engine
