#pragma once
// The print-choice pop-up: a menu of reports opened over a form.

#include <functional>
#include <string_view>
#include <vector>

namespace koba {

class Session;

struct PrintChoiceItem {
  int number{};
  std::function<void()> print{};
};

enum class PopupClose { BeforePrinting, AfterPrinting };

// OPEN, "EXIT,ESC=A", MENU. ESC closes and prints nothing (returns false);
// an item prints its report, the pop-up closed before or after as given.
bool printChoice(Session& session, std::string_view popup, const std::vector<PrintChoiceItem>& items,
                 PopupClose close);

}  // namespace koba
