#pragma once
// Multi-page forms and display-only result pages.

#include <functional>
#include <string>
#include <vector>

#include "kernel/dialogue/form.hpp"

namespace koba {

class Session;

struct FormPage {
  Form form{};  // its mayPageDown holds the checks made when PGD leaves the page
  // Shows the page's stored values again when it is reached going back.
  std::function<void()> redisplay{};
};

// Runs the pages from the first until ESC on any page. PGU sets
// returningFlag; a page shown while it is set re-displays its values first.
void runPages(Session& session, const std::vector<FormPage>& pages, bool& returningFlag);

struct ResultPage {
  std::string screen{};
  std::function<void()> show{};    // the DISPLAYs of the page
  std::function<void()> report{};  // FK9
};

enum class PageExit { Escape, PageDown, PageUp };

// USE, "EXIT,ESC=A,FK9=V,PGD=V,PGU=V", the displays, then "INPUT,RESUME,RC";
// FK9 prints and any other key but ESC, PGD and PGU shows the page again.
PageExit runResultPage(Session& session, const ResultPage& page);

}  // namespace koba
