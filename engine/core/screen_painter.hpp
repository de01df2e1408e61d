#pragma once
// Drawing what the engine shows into the buffer: the layers from the bottom
// up (a pop-up as a box over what lies beneath), the entry under way, the
// message line (row 24) and the key help line (row 25). A buffer of 24 rows
// has one line for both: the key help, or while a message is shown the
// message with as much of the key help as fits beside it, two blanks apart
// at least. Key help groups are left out from the left; F1 goes last, then
// Esc, each named by its key alone where its words do not fit.
// The painter also marks what a mouse click means where (buffer.mouse).

#include <string>
#include <string_view>

#include "engine/core/screen_buffer.hpp"
#include "engine/core/screen_stack.hpp"

namespace koba::engine {

// The MENU or INPUT entry under way, as far as drawing needs it.
struct EntryView {
  int chosenItem = 0;                    // a menu entry: the item the cursor is on; 0: none
  bool digitsTyped = false;              // its number was typed and waits for Enter
  const PlacedField* editing = nullptr;  // a field entry: the field and element being edited
  int element = 0;                       // 0-based
  std::string window;                    // the editor's visible text
  int cursorColumn = 0;
  bool selected = false;  // untouched: shown in the field's screen form, and
                          // the next typed key replaces it
};

struct MessageLines {
  std::string error;   // an ERROR text, shown until the next key
  std::string status;  // the MESSAGE text in force
  std::string help;    // the key help of the entry under way
};

// A message and the key help on one row `columns` wide, as a 24-row screen
// shares its last row: the message from the left, the help that fits at the
// right.
std::string sharedRow(std::string_view message, std::string_view help, int columns);

void paintScreen(const ScreenStack& stack, const EntryView& entry, const MessageLines& lines,
                 ScreenBuffer& buffer);

}  // namespace koba::engine
