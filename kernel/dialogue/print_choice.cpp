#include "kernel/dialogue/print_choice.hpp"

#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/exit_keys.hpp"

namespace koba {

bool printChoice(Session& session, std::string_view popup, const std::vector<PrintChoiceItem>& items,
                 PopupClose close) {
  EngineLink& link = session.link();
  link.open(popup);
  link.exitKeys(exit_keys::kMenu);
  const MenuReply reply = link.menu();
  if (reply.key == Key::Esc) {
    link.close();
    return false;
  }
  const PrintChoiceItem* chosen = nullptr;
  for (const PrintChoiceItem& item : items) {
    if (reply.item == item.number) chosen = &item;
  }
  if (close == PopupClose::BeforePrinting) link.close();
  if (chosen) chosen->print();
  if (close == PopupClose::AfterPrinting) link.close();
  return true;
}

}  // namespace koba
