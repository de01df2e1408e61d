#pragma once
// Drawing what the engine shows into the 80x25 buffer: the layers from the
// bottom up (a pop-up as a box over what lies beneath), the entry under way,
// the message line (row 24) and the key help line (row 25).

#include <string>

#include "engine/core/screen_buffer.hpp"
#include "engine/core/screen_stack.hpp"

namespace koba::engine {

// The MENU or INPUT entry under way, as far as drawing needs it.
struct EntryView {
  int chosenItem = 0;                   // a menu entry: the item the cursor is on; 0: none
  const PlacedField* editing = nullptr;  // a field entry: the field and element being edited
  int element = 0;                       // 0-based
  std::string window;                    // the editor's visible text
  int cursorColumn = 0;
  bool selected = false;                 // the next typed key replaces the content
};

struct MessageLines {
  std::string error;   // an ERROR text, shown until the next key
  std::string status;  // the MESSAGE text in force
  std::string help;    // the key help of the entry under way
};

void paintScreen(const ScreenStack& stack, const EntryView& entry, const MessageLines& lines,
                 ScreenBuffer& buffer);

}  // namespace koba::engine
