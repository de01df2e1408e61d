#pragma once
// Multi-page forms: form pages and display-only result pages in one order.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/result_fields.hpp"
#include "kernel/engine_link/exit_keys.hpp"

namespace koba {

class Session;

struct FormPage {
  Form form{};  // its mayPageDown holds the checks made when PGD leaves the page
  // Shows what the page holds besides its entries (a result computed from them)
  // when it is shown while returningFlag is set; the entries show themselves.
  std::function<void()> redisplay{};
  // Checked on every way into the page but the first showing of the form;
  // false (after its own ERROR) keeps the user where the move came from.
  std::function<bool()> mayEnter{};
};

// USE, EXIT, the result fields after the calculation, then "INPUT,RESUME,RC".
// ESC leaves; FK9 runs `print`, then the page is shown again; PGD and PGU
// leave for the next and previous page; any other key shows the page again.
struct ResultPage {
  std::string screen{};
  std::string_view exitKeys = exit_keys::kResultPage;
  // False when there is nothing to show (after its own ERROR): the page
  // displays nothing and waits. Empty: the results are always shown.
  std::function<bool()> calculate{};
  ResultFields results{};
  std::function<void()> print{};  // FK9: a report, or a print choice
  std::function<bool()> mayEnter{};
};

using Page = std::variant<FormPage, ResultPage>;

struct PagedForm {
  std::vector<Page> pages{};
  // Set when the user goes back onto a form page (PGU, or PGD wrapping to the
  // first page); a form page shown while it is set re-displays its values
  // first. The form's clear routines reset it.
  bool* returningFlag = nullptr;
  bool wraps = false;  // PGD on the last page goes to the first page
};

// Runs the pages from the first until ESC on any page. A move the target
// page's mayEnter refuses leaves the user on the page (a form page keeps the
// field, a result page is shown again).
void runPages(Session& session, const PagedForm& paged);

// One result page on its own: shown until ESC, PGD or PGU.
PageExit runResultPage(Session& session, const ResultPage& page);

}  // namespace koba
