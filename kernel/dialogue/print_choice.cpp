/*
 * Opens a pop-up menu, takes one reply and prints the chosen item, closing the pop-up on each
 * path.
 */
#include "kernel/dialogue/print_choice.hpp"

#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/exit_keys.hpp"

namespace koba {
namespace {

void closePopup(EngineLink& link, const PrintChoice& choice) {
  if (choice.closesByName) {
    link.close(choice.popup);
  } else {
    link.close();
  }
  // Comes after the close, so under BeforePrinting it has already run when the report starts.
  if (choice.afterClose) choice.afterClose();
}

}  // namespace

bool runPrintChoice(Session& session, const PrintChoice& choice) {
  EngineLink& link = session.link();
  link.open(choice.popup);
  if (choice.declaresExit) link.exitKeys(exit_keys::kMenu);
  const MenuReply reply = link.menu();
  if (reply.key == Key::Esc) {
    closePopup(link, choice);
    return false;
  }
  const PrintChoiceItem* chosen = nullptr;
  for (const PrintChoiceItem& item : choice.items) {
    // There is no break, so the last item with a matching number wins; with no match the pop-up
    // still closes and the result is true.
    if (choosesItem(reply.item, item.number, choice.itemNumbers)) chosen = &item;
  }
  if (choice.close == PopupClose::BeforePrinting) closePopup(link, choice);
  if (chosen) chosen->print();
  if (choice.close == PopupClose::AfterPrinting) closePopup(link, choice);
  return true;
}

}  // namespace koba
