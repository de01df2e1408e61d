#include "kernel/dialogue/menu_loop.hpp"

#include "kernel/dialogue/session.hpp"

namespace koba {

void runMenuLoop(Session& session, const Menu& menu) {
  EngineLink& link = session.link();
  for (;;) {
    link.use(menu.screen);
    link.exitKeys(menu.exitKeys);
    const MenuReply reply = link.menu();
    if (reply.key == Key::Esc) return;
    for (const MenuItem& item : menu.items) {
      if (reply.item != item.number) continue;
      item.action();
      if (menu.afterAction) menu.afterAction();
      break;
    }
  }
}

}  // namespace koba
