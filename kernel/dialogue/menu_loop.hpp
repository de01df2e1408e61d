#pragma once
// The menu loop of every menu: show the menu, read the choice, run the
// chosen action, show the menu afresh. ESC leaves the loop; the caller
// decides what that means.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/engine_link/exit_keys.hpp"

namespace koba {

class Session;

// How a reply's item number chooses an item.
enum class ItemNumbers {
  Exact,    // compared exactly: 2.5 chooses nothing
  Nearest,  // rounded to the nearest whole number first (2.5 chooses 3)
};

bool choosesItem(double reply, int number, ItemNumbers rule);

struct MenuItem {
  int number{};
  std::function<void()> action{};
};

struct Menu {
  std::string screen{};
  std::string_view exitKeys = exit_keys::kMenu;
  std::vector<MenuItem> items{};
  // Runs after every action that returned (the main menu flushes the printer).
  std::function<void()> afterAction{};
  ItemNumbers itemNumbers = ItemNumbers::Exact;
  // The menu returns after one reply, whatever it chose, instead of showing
  // itself again (a sub-menu that picks a model, then hands back to the menu above).
  bool returnsAfterOneChoice = false;
};

void runMenuLoop(Session& session, const Menu& menu);

}  // namespace koba
