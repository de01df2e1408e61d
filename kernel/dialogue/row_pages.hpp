#pragma once
// Row pages: a schedule shown a screen page of rows at a time (a loan's
// payments), each page waiting for a key on a field of its own.

#include <functional>
#include <string>
#include <string_view>

#include "kernel/engine_link/exit_keys.hpp"

namespace koba {

class Session;

struct RowPages {
  std::string screen{};
  std::string_view exitKeys = exit_keys::kSchedulePage;
  int rowsPerPage = 12;
  std::string waitField = "RESUME";  // the field INPUT waits on; its value line is read and not used
  // The row producer: whether another row remains, and the next row made
  // and DISPLAYed into screen row 1 to rowsPerPage. The caller sets the
  // producer to its first row before runRowPages.
  std::function<bool()> rowsRemain{};
  std::function<void(int screenRow)> showNextRow{};
  std::function<void()> beforeRows{};  // after USE and EXIT (a balance brought forward)
  std::function<void()> afterRows{};   // after the page's last row
  std::function<void()> print{};       // FK9: then the same page waits again, its rows unchanged
};

enum class RowPagesExit {
  Back,      // ESC or PGU
  Finished,  // no rows remain: paged past the last row, or there were none
  Cleared,   // FK5: the caller clears and starts its form afresh
};

// Shows pages while rows remain: PGD and any other key show the next page.
RowPagesExit runRowPages(Session& session, const RowPages& pages);

}  // namespace koba
