/*
 * Shows a menu, matches the reply to an item and runs its action, again and again until ESC or, if
 * the menu asks for it, after one reply.
 */
#include "kernel/dialogue/menu_loop.hpp"

#include <cmath>

#include "kernel/dialogue/session.hpp"

namespace koba {

bool choosesItem(double reply, int number, ItemNumbers rule) {
  // Under Nearest, 2.4 becomes floor(2.9) = 2; under Exact it matches no item.
  const double chosen = rule == ItemNumbers::Nearest ? std::floor(reply + 0.5) : reply;
  return chosen == number;
}

void runMenuLoop(Session& session, const Menu& menu) {
  EngineLink& link = session.link();
  for (;;) {
    link.use(menu.screen);
    link.exitKeys(menu.exitKeys);
    const MenuReply reply = link.menu();
    if (reply.key == Key::Esc) return;
    for (const MenuItem& item : menu.items) {
      if (!choosesItem(reply.item, item.number, menu.itemNumbers)) continue;
      item.action();
      if (menu.afterAction) menu.afterAction();
      // The first matching item wins; a later one with the same number is not run.
      break;
    }
    if (menu.returnsAfterOneChoice) return;
  }
}

}  // namespace koba
