// Choosing a menu item by its number: the digits wait for Enter, whatever
// pause lies between them, and a digit that makes no item's number is refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/menu_chooser.hpp"

namespace koba::engine {
namespace {

TEST(MenuChooser, TypedDigitsOfAThirteenItemMenu) {
  struct Case {
    std::vector<Keystroke> keys;
    int selected;
    std::string typed;
    int refused;
  };
  const Typed one{'1'};
  const std::vector<Case> cases = {
      {{one}, 1, "1", 0},
      {{one, one}, 11, "11", 0},
      {{one, Typed{'3'}}, 13, "13", 0},
      {{Typed{'7'}}, 7, "7", 0},
      {{one, Typed{'4'}}, 1, "1", 1},          // 14 is no item: "1" stays
      {{Typed{'2'}, one}, 2, "2", 1},          // nor is 21
      {{Typed{'0'}}, 1, "", 1},                // no item 0
      {{one, one, EditKey::Backspace}, 1, "1", 0},
      {{one, EditKey::Backspace, Typed{'5'}}, 5, "5", 0},
      {{one, one, EditKey::Down}, 12, "", 0},  // an arrow moves on from the typed item
      {{Typed{'5'}, EditKey::Home, one, one}, 11, "11", 0},
      {{EditKey::Backspace}, 1, "", 1},
      {{Typed{'x'}}, 1, "", 1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    const Case& c = cases[i];
    MenuChooser menu(13);
    int refused = 0;
    for (const auto& key : c.keys) {
      const bool accepted = std::holds_alternative<EditKey>(key) ? menu.apply(std::get<EditKey>(key))
                                                                 : menu.type(std::get<Typed>(key).character);
      refused += accepted ? 0 : 1;
    }
    EXPECT_EQ(menu.selected(), c.selected);
    EXPECT_EQ(menu.typedDigits(), c.typed);
    EXPECT_EQ(refused, c.refused);
  }
}

}  // namespace
}  // namespace koba::engine
