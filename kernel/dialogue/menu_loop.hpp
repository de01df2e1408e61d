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

struct MenuItem {
  int number{};  // compared exactly with the reply: 2.5 chooses nothing
  std::function<void()> action{};
};

struct Menu {
  std::string screen{};
  std::string_view exitKeys = exit_keys::kMenu;
  std::vector<MenuItem> items{};
  // Runs after every action that returned (the main menu flushes the printer).
  std::function<void()> afterAction{};
};

void runMenuLoop(Session& session, const Menu& menu);

}  // namespace koba
