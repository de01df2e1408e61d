#include "kernel/dialogue/pages.hpp"

#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/exit_keys.hpp"

namespace koba {

void runPages(Session& session, const std::vector<FormPage>& pages, bool& returningFlag) {
  std::size_t current = 0;
  for (;;) {
    const FormPage& page = pages[current];
    Form form = page.form;
    form.onShow = [&page, &returningFlag, shown = page.form.onShow] {
      if (returningFlag && page.redisplay) page.redisplay();
      if (shown) shown();
    };
    switch (runForm(session, form)) {
      case FormExit::Escape:
        return;
      case FormExit::PageDown:
        if (current + 1 < pages.size()) ++current;
        break;
      case FormExit::PageUp:
        if (current > 0) {
          returningFlag = true;
          --current;
        }
        break;
    }
  }
}

PageExit runResultPage(Session& session, const ResultPage& page) {
  EngineLink& link = session.link();
  for (;;) {
    link.use(page.screen);
    link.exitKeys(exit_keys::kResultPage);
    if (page.show) page.show();
    // RESUME only waits for a key; its value line is read and ignored.
    switch (link.inputText("RESUME").key) {
      case Key::Esc:
        return PageExit::Escape;
      case Key::PgDn:
        return PageExit::PageDown;
      case Key::PgUp:
        return PageExit::PageUp;
      case Key::Fk9:
        if (page.report) page.report();
        break;
      default:
        break;
    }
  }
}

}  // namespace koba
