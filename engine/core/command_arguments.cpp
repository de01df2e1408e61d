/*
 * Parses INPUT and DISPLAY texts by cutting views off the front and back, and copies the parts
 * into strings only once they are accepted. Both parsers check the form alone: whether the field
 * exists and the element is in range is for the caller to decide.
 */
#include "engine/core/command_arguments.hpp"

#include <charconv>

namespace koba::engine {
namespace {

std::optional<long> parseElement(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  long element = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), element);
  // from_chars accepts a minus sign, so "-3" is refused by hand; the end check refuses "3x". Zero
  // passes here.
  if (text.empty() || text[0] == '-' || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return element;
}

// Splits "FIELD,rest" or "FIELD" at the first comma.
std::pair<std::string_view, std::optional<std::string_view>> firstArgument(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return {text, std::nullopt};
  return {text.substr(0, comma), text.substr(comma + 1)};
}

}  // namespace

std::optional<FieldTarget> parseInputArguments(std::string_view commandText) {
  constexpr std::string_view kVerb = "INPUT,";
  constexpr std::string_view kReplyMark = ",RC";
  // "INPUT,RC" begins with the verb and ends with the mark, but they share its comma.
  if (commandText.size() < kVerb.size() + kReplyMark.size() || !commandText.starts_with(kVerb) ||
      !commandText.ends_with(kReplyMark)) {
    return std::nullopt;
  }
  commandText.remove_prefix(kVerb.size());
  // "INPUT,RETURN, 3,RC" is now "RETURN, 3", which splits into the field RETURN and the element
  // text " 3".
  commandText.remove_suffix(kReplyMark.size());
  const auto [field, element] = firstArgument(commandText);
  if (field.empty()) return std::nullopt;
  if (!element) return FieldTarget{std::string(field), std::nullopt};
  const auto number = parseElement(*element);
  if (!number) return std::nullopt;
  return FieldTarget{std::string(field), number};
}

std::optional<DisplayArguments> parseDisplayArguments(std::string_view commandText) {
  constexpr std::string_view kVerb = "DISPLAY,";
  if (!commandText.starts_with(kVerb)) return std::nullopt;
  const auto [field, rest] = firstArgument(commandText.substr(kVerb.size()));
  if (field.empty() || !rest) return std::nullopt;
  DisplayArguments arguments;
  arguments.target.field = std::string(field);
  std::string_view value = *rest;
  // An '=' straight after the field's comma means that no element was named. Otherwise the text is
  // split once more, and only at its first comma, so commas inside the value survive.
  if (!value.starts_with('=')) {
    const auto [elementText, afterElement] = firstArgument(value);
    arguments.target.element = parseElement(elementText);
    if (!arguments.target.element || !afterElement || !afterElement->starts_with('=')) return std::nullopt;
    value = *afterElement;
  }
  arguments.value = std::string(value.substr(1));
  return arguments;
}

}  // namespace koba::engine
