/*
 * Walks through a list of form and result pages, turning the exit of each page into the index of
 * the next. PageWalk asks targetOf where a move leads, checks mayEnter on the target and sets the
 * returning flag when the user goes back onto a form page. Result pages run in their own loop,
 * which can also be used without a walk.
 */
#include "kernel/dialogue/pages.hpp"

#include <cassert>
#include <optional>

#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

const std::function<bool()>& mayEnter(const Page& page) {
  return std::visit([](const auto& p) -> const std::function<bool()>& { return p.mayEnter; }, page);
}

class PageWalk {
 public:
  PageWalk(Session& session, const PagedForm& paged) : session_(session), paged_(paged) {
    assert(!paged.pages.empty() && paged.returningFlag);
  }

  void run() {
    std::size_t current = 0;
    for (;;) {
      const PageExit exit =
          std::visit([&](const auto& page) { return runPage(page, current); }, paged_.pages[current]);
      if (exit == PageExit::Escape) return;
      const std::optional<std::size_t> target = targetOf(exit, current);
      if (!target) continue;
      const Page& next = paged_.pages[*target];
      // A form page's PGD was checked against the next page before it left.
      const bool checked =
          exit == PageExit::PageDown && std::holds_alternative<FormPage>(paged_.pages[current]);
      // Skipping the second check keeps mayEnter, and the ERROR it may show, from running twice
      // for one key.
      if (!checked && mayEnter(next) && !mayEnter(next)()) continue;
      // A page down counts as going back only when it wraps: with 3 pages, index 2 leads to 0,
      // which is lower.
      const bool goesBack = exit == PageExit::PageUp || (exit == PageExit::PageDown && *target < current);
      if (goesBack && std::holds_alternative<FormPage>(next)) *paged_.returningFlag = true;
      current = *target;
    }
  }

 private:
  // The page a move leads to; nothing when it leads nowhere (the page is shown again).
  std::optional<std::size_t> targetOf(PageExit exit, std::size_t current) const {
    switch (exit) {
      case PageExit::PageDown:
        if (current + 1 < paged_.pages.size()) return current + 1;
        if (paged_.wraps) return 0;
        return std::nullopt;
      case PageExit::PageUp:
        if (current > 0) return current - 1;
        return std::nullopt;
      case PageExit::FirstPage: return 0;
      case PageExit::Escape: break;
    }
    return std::nullopt;
  }

  PageExit runPage(const FormPage& page, std::size_t current) {
    // Works on a copy because onShow and mayPageDown are replaced below; the page's own form stays
    // as it was.
    Form form = page.form;
    bool& returning = *paged_.returningFlag;
    // The redisplay comes before the form's own onShow, and the flag is read at each showing, not
    // when the page starts.
    form.onShow = [&page, &returning, shown = page.form.onShow] {
      if (returning && page.redisplay) page.redisplay();
      if (shown) shown();
    };
    const std::optional<std::size_t> next = targetOf(PageExit::PageDown, current);
    // With no next page the form keeps its own check; a page down then leaves it and run shows the
    // same page again.
    if (next && mayEnter(paged_.pages[*next])) {
      form.mayPageDown = [own = page.form.mayPageDown, enter = mayEnter(paged_.pages[*next])] {
        // The page's own check comes first, and the next page is asked only if that passes.
        return (!own || own()) && enter();
      };
    }
    return runForm(session_, form);
  }

  PageExit runPage(const ResultPage& page, std::size_t) { return runResultPage(session_, page); }

  Session& session_;
  const PagedForm& paged_;
};

}  // namespace

void runPages(Session& session, const PagedForm& paged) { PageWalk(session, paged).run(); }

PageExit runResultPage(Session& session, const ResultPage& page) {
  EngineLink& link = session.link();
  for (;;) {
    link.use(page.screen);
    link.exitKeys(page.exitKeys);
    // A refused calculation still goes on to wait for a key, so the user can leave or try again.
    if (!page.calculate || page.calculate()) displayResults(link, page.results);
    // RESUME only waits for a key; its value line is read and ignored.
    switch (link.inputText("RESUME").key) {
      case Key::Esc: return PageExit::Escape;
      case Key::PgDn: return PageExit::PageDown;
      case Key::PgUp: return PageExit::PageUp;
      case Key::Fk9:
        if (page.print) page.print();
        // Leaves only the switch, so the screen is set up and calculated again after printing.
        break;
      default: break;
    }
  }
}

}  // namespace koba
