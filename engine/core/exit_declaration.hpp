#pragma once
// The EXIT declaration in force: which keys end a MENU or INPUT entry and what
// the reply holds. It stays in force across USE, MERGE, OPEN and CLOSE until
// the next EXIT. RET always ends an entry with its value.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine_contract/key_names.hpp"

namespace koba::engine {

enum class ExitAction {
  Ignore,      // undeclared, or declared I: the key does nothing
  KeyAlone,    // A: the entry ends, the reply is the key name
  KeyAndValue  // V: the entry ends, the reply is the key name and the value line
};

class ExitDeclaration {
 public:
  // The declaration of "EXIT,ESC=A,FK9=I" is read from "ESC=A,FK9=I"; nothing
  // when a pair names an unknown key or letter.
  static std::optional<ExitDeclaration> parse(std::string_view pairs);

  ExitAction action(Key key) const;

  // The one-line key help of a form or a menu under this declaration, its
  // groups two blanks apart. escCaption says what Esc does on the screen
  // shown ("Quit", "Main menu"); empty: "Back". enterCaption likewise for
  // Enter in a field; empty: "Next". A menu with digits typed that wait for
  // Enter says how to go on with them.
  std::string formHelp(std::string_view escCaption, std::string_view enterCaption = {}) const;
  std::string menuHelp(int itemCount, bool digitsTyped, std::string_view escCaption) const;

 private:
  std::map<Key, ExitAction> actions_;
};

}  // namespace koba::engine
