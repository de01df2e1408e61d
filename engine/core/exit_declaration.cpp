/*
 * Turns the pairs of an EXIT line into a map from key to action and answers every later question
 * from it. The help lines are built from the same answers as the keys themselves, so they offer a
 * key only if it ends the entry. Both helpers ask action() and not the map, which keeps RET's
 * fixed meaning and the default for undeclared keys in one place.
 */
#include "engine/core/exit_declaration.hpp"

#include <array>
#include <utility>

namespace koba::engine {
namespace {

std::optional<ExitAction> actionOfLetter(std::string_view letter) {
  if (letter == "A") return ExitAction::KeyAlone;
  if (letter == "V") return ExitAction::KeyAndValue;
  if (letter == "I") return ExitAction::Ignore;
  return std::nullopt;
}

// The two leading blanks part the groups: MouseMap::addKeyHelp splits a help line at them.
constexpr std::array<std::pair<Key, std::string_view>, 3> kFunctionKeyHelp{{
    {Key::Fk3, "  F3 Compute"},
    {Key::Fk5, "  F5 Clear"},
    {Key::Fk9, "  F9 Print"},
}};

std::string escHelp(std::string_view escCaption) {
  return "  Esc " + std::string(escCaption.empty() ? "Back" : escCaption);
}

}  // namespace

// One bad pair rejects the whole text; an empty text gives a declaration without keys.
std::optional<ExitDeclaration> ExitDeclaration::parse(std::string_view pairs) {
  ExitDeclaration declaration;
  while (!pairs.empty()) {
    const auto comma = pairs.find(',');
    const std::string_view pair = pairs.substr(0, comma);
    pairs = comma == std::string_view::npos ? std::string_view{} : pairs.substr(comma + 1);
    const auto equals = pair.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const auto key = keyFromName(pair.substr(0, equals));
    const auto action = actionOfLetter(pair.substr(equals + 1));
    if (!key || !action) return std::nullopt;
    // A key named twice keeps its last letter.
    declaration.actions_[*key] = *action;
  }
  return declaration;
}

ExitAction ExitDeclaration::action(Key key) const {
  // Answered before the map is read, so no declared letter can change what RET does.
  if (key == Key::Ret) return ExitAction::KeyAndValue;
  const auto found = actions_.find(key);
  return found == actions_.end() ? ExitAction::Ignore : found->second;
}

std::string ExitDeclaration::formHelp(std::string_view escCaption, std::string_view enterCaption) const {
  const auto ends = [&](Key key) { return action(key) != ExitAction::Ignore; };
  // With Tab declared, no caption gives "Enter/Tab Next", and the caption "Compute" gives "Enter
  // Compute  Tab Next".
  std::string help = enterCaption.empty()
                         ? (ends(Key::Tab) ? "Enter/Tab Next" : "Enter Next")
                         : "Enter " + std::string(enterCaption) + (ends(Key::Tab) ? "  Tab Next" : "");
  for (const auto& [key, words] : kFunctionKeyHelp) {
    if (ends(key)) help += words;
  }
  if (ends(Key::PgUp) && ends(Key::PgDn)) {
    help += "  PgUp/PgDn Pages";
  } else if (ends(Key::PgUp)) {
    help += "  PgUp Prev page";
  } else if (ends(Key::PgDn)) {
    help += "  PgDn Next page";
  }
  if (ends(Key::Esc)) help += escHelp(escCaption);
  return help;
}

std::string ExitDeclaration::menuHelp(int itemCount, bool digitsTyped, std::string_view escCaption) const {
  std::string help = digitsTyped ? "Enter Choose  Backspace Erase"
                                 : "Up/Down or 1-" + std::to_string(itemCount) + " Pick  Enter Choose";
  if (action(Key::Esc) != ExitAction::Ignore) help += escHelp(escCaption);
  return help;
}

}  // namespace koba::engine
