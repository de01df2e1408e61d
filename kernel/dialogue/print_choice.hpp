#pragma once
// The print-choice pop-up: a menu of reports opened over a form or a page.

#include <functional>
#include <string>
#include <vector>

#include "kernel/dialogue/menu_loop.hpp"

namespace koba {

class Session;

struct PrintChoiceItem {
  int number{};
  std::function<void()> print{};  // one report, or several in a fixed order
};

enum class PopupClose { BeforePrinting, AfterPrinting };

struct PrintChoice {
  std::string popup{};        // "RATIOPRT.AID"
  bool declaresExit = true;   // "EXIT,ESC=A" after OPEN; false: MENU follows OPEN at once
  bool closesByName = false;  // "CLOSE,RATIOPRT.AID" instead of a bare "CLOSE"
  PopupClose close = PopupClose::BeforePrinting;
  ItemNumbers itemNumbers = ItemNumbers::Exact;
  std::vector<PrintChoiceItem> items{};  // a number with no item prints nothing
  // Runs right after the CLOSE, on ESC too (for example the form's EXIT declared again).
  std::function<void()> afterClose{};
};

// OPEN, EXIT, MENU. ESC closes and prints nothing (returns false); an item
// prints its reports, the pop-up closed before or after as described.
bool runPrintChoice(Session& session, const PrintChoice& choice);

}  // namespace koba
