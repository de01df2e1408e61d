// Choosing a menu item by its number: digits that no longer item number begins
// with choose at once, a prefix such as "1" of 13 items waits for a second
// digit or Enter whatever the pause, and a digit that makes no item's number is
// refused.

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
    bool chosen;  // the last digit chose the item
  };
  const Typed one{'1'};
  const std::vector<Case> cases = {
      {{one}, 1, "1", 0, false},  // 10 to 13 begin with it
      {{one, one}, 11, "", 0, true},
      {{one, Typed{'3'}}, 13, "", 0, true},
      {{Typed{'7'}}, 7, "", 0, true},
      {{one, Typed{'4'}}, 1, "1", 1, false},  // 14 is no item: "1" stays
      {{Typed{'0'}}, 1, "", 1, false},        // no item 0
      {{one, EditKey::Backspace}, 1, "", 0, false},
      {{one, EditKey::Backspace, Typed{'5'}}, 5, "", 0, true},
      {{one, EditKey::Down}, 2, "", 0, false},  // an arrow moves on from the typed item
      {{EditKey::Backspace}, 1, "", 1, false},
      {{Typed{'x'}}, 1, "", 1, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    const Case& c = cases[i];
    MenuChooser menu(13);
    int refused = 0;
    bool chosen = false;
    for (const auto& key : c.keys) {
      if (const EditKey* edit = std::get_if<EditKey>(&key)) {
        refused += menu.apply(*edit) ? 0 : 1;
        chosen = false;
        continue;
      }
      const MenuChooser::Digit digit = menu.type(std::get<Typed>(key).character);
      refused += digit == MenuChooser::Digit::Refused ? 1 : 0;
      chosen = digit == MenuChooser::Digit::Chosen;
    }
    EXPECT_EQ(menu.selected(), c.selected);
    EXPECT_EQ(menu.typedDigits(), c.typed);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(chosen, c.chosen);
  }
}

TEST(MenuChooser, OneDigitChoosesOnAMenuOfFewerThanTenItems) {
  MenuChooser menu(3);
  EXPECT_EQ(menu.type('1'), MenuChooser::Digit::Chosen);
  EXPECT_EQ(menu.type('4'), MenuChooser::Digit::Refused);
}

}  // namespace
}  // namespace koba::engine
