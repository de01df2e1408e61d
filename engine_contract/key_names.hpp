#pragma once
// The keys that can end a menu or a field entry, as the engine names them in
// its replies.

#include <optional>
#include <string_view>

namespace koba {

enum class Key { Esc, Ret, Tab, Fk3, Fk5, Fk9, PgUp, PgDn };

std::string_view keyName(Key key);

// The key for a reply name ("ESC", "RET", ...), or nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace koba
