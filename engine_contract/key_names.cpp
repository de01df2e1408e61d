/*
 * Looks keys and reply names up in one shared table, searched from either side, so the two
 * directions cannot disagree.
 */
#include "engine_contract/key_names.hpp"

#include <array>
#include <utility>

namespace koba {
namespace {

constexpr std::array<std::pair<Key, std::string_view>, 8> kKeyNames{{
    {Key::Esc, "ESC"},
    {Key::Ret, "RET"},
    {Key::Tab, "TAB"},
    {Key::Fk3, "FK3"},
    {Key::Fk5, "FK5"},
    {Key::Fk9, "FK9"},
    {Key::PgUp, "PGU"},
    {Key::PgDn, "PGD"},
}};

}  // namespace

std::string_view keyName(Key key) {
  for (const auto& [k, name] : kKeyNames) {
    if (k == key) return name;
  }
  // No table entry has this name, so keyFromName does not turn it back into a key.
  return "?";
}

std::optional<Key> keyFromName(std::string_view name) {
  for (const auto& [k, n] : kKeyNames) {
    if (n == name) return k;
  }
  return std::nullopt;
}

}  // namespace koba
