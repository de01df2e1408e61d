/*
 * Finds a keystroke by name in one fixed table, ignoring case; typed characters have no entry.
 * MouseMap reads help lines through the same lookup, so a name added here also becomes a place to
 * click there.
 */
#include "engine/core/keystroke_names.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace koba::engine {
namespace {

constexpr std::array<std::pair<std::string_view, Keystroke>, 19> kNames{{
    {"esc", Key::Esc},
    {"enter", Key::Ret},
    {"tab", Key::Tab},
    {"f3", Key::Fk3},
    {"f5", Key::Fk5},
    {"f9", Key::Fk9},
    {"pgup", Key::PgUp},
    {"pgdn", Key::PgDn},
    {"left", EditKey::Left},
    {"right", EditKey::Right},
    {"up", EditKey::Up},
    {"down", EditKey::Down},
    {"home", EditKey::Home},
    {"end", EditKey::End},
    {"backspace", EditKey::Backspace},
    {"delete", EditKey::Delete},
    {"f1", EngineKey::Help},
    {"f2", EngineKey::Reports},
    {"f6", EngineKey::Chart},
}};

// The sizes are compared first because std::equal reads b for the whole length of a. The casts
// matter too: std::tolower is undefined for a negative char.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<Keystroke> keystrokeFromName(std::string_view name) {
  for (const auto& [keyName, keystroke] : kNames) {
    if (sameIgnoringCase(keyName, name)) return keystroke;
  }
  return std::nullopt;
}

}  // namespace koba::engine
