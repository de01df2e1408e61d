#pragma once
// What a mouse click means at each place of the drawn screen: a menu item of
// the menu under way chooses it, a key help caption presses its key ("F3
// Compute" is F3). The painter marks the places as it draws; a box drawn over
// them (the help pager) takes them away. Everywhere else a click means nothing.

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/keystroke.hpp"

namespace koba::engine {

struct MenuItemChoice {
  int number = 0;
  friend bool operator==(const MenuItemChoice&, const MenuItemChoice&) = default;
};

using MouseTarget = std::variant<Keystroke, MenuItemChoice>;

class MouseMap {
 public:
  // A key help line drawn from (row, column): its groups two blanks apart,
  // each "Keys Caption". Each key name is a place of its own ("PgUp/PgDn
  // Pages"); the caption belongs to the key of a group that names one key.
  void addKeyHelp(int row, int column, std::string_view help);
  void addMenuItem(int row, int column, int width, int number);
  // Rows top to bottom are covered.
  void coverRows(int top, int bottom);
  void clear() { zones_.clear(); }

  std::optional<MouseTarget> at(int row, int column) const;

 private:
  struct Zone {
    int row = 0;
    int column = 0;
    int width = 0;
    MouseTarget target;
  };
  std::vector<Zone> zones_;
};

}  // namespace koba::engine
