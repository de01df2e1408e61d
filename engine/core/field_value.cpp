#include "engine/core/field_value.hpp"

#include "engine/core/number_fit.hpp"
#include "engine/core/number_text.hpp"
#include "engine_contract/trim_blanks.hpp"

namespace koba::engine {

FieldValue valueOfText(std::string_view text, const screens::ElementKind& kind) {
  const std::string_view trimmed = trimBlanks(text);
  if (trimmed.empty()) return {};
  if (std::holds_alternative<screens::NumberField>(kind) && isNumberText(trimmed)) {
    return {FieldValue::Kind::Number, std::string(trimmed)};
  }
  return {FieldValue::Kind::Label, std::string(text)};
}

std::string shownValue(const FieldValue& value, const screens::ElementKind& kind) {
  const auto width = static_cast<std::size_t>(screens::elementWidth(kind));
  switch (value.kind) {
    case FieldValue::Kind::Empty: return std::string(width, ' ');
    case FieldValue::Kind::Number: return fitNumber(value.text, std::get<screens::NumberField>(kind));
    case FieldValue::Kind::Label: break;
  }
  // A label wider than its field is a fault of the screen's design: make it seen.
  if (value.text.size() > width) return std::string(width, '*');
  // Right-aligned, so that row labels line up on their colons (" 9:" over "10:").
  return std::string(width - value.text.size(), ' ') + value.text;
}

std::string editableText(const FieldValue& value, const screens::ElementKind& kind) {
  if (value.kind == FieldValue::Kind::Label && std::holds_alternative<screens::NumberField>(kind)) return {};
  return value.text;
}

}  // namespace koba::engine
