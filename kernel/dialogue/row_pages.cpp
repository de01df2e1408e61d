/*
 * Shows rows page by page: each pass loads the screen again, lets the caller's callbacks fill it
 * and then waits for a key.
 */
#include "kernel/dialogue/row_pages.hpp"

#include "kernel/dialogue/session.hpp"

namespace koba {

RowPagesExit runRowPages(Session& session, const RowPages& pages) {
  EngineLink& link = session.link();
  for (;;) {
    if (!pages.rowsRemain()) return RowPagesExit::Finished;
    link.use(pages.screen);
    link.exitKeys(pages.exitKeys);
    if (pages.beforeRows) pages.beforeRows();
    // rowsRemain is asked before each row: 30 rows at 12 a page give pages of 12, 12 and 6.
    for (int row = 1; row <= pages.rowsPerPage && pages.rowsRemain(); ++row) pages.showNextRow(row);
    if (pages.afterRows) pages.afterRows();
    for (bool waiting = true; waiting;) {
      switch (link.inputText(pages.waitField).key) {
        case Key::Esc:
        case Key::PgUp: return RowPagesExit::Back;
        case Key::Fk5: return RowPagesExit::Cleared;
        case Key::Fk9:
          if (pages.print) pages.print();
          break;
        default: waiting = false; break;
      }
    }
  }
}

}  // namespace koba
