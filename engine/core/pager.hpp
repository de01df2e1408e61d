#pragma once
// The engine's own pop-up pager: a box of text lines over whatever the program
// shows (the F1 help, the F2 reports), scrolled with the arrows, PgUp/PgDn,
// Home and End, and left with Esc. While it is open the entry under way gets
// no key, so leaving it finds the same field with the same content.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/keystroke.hpp"
#include "engine/core/pager_text.hpp"
#include "engine/core/screen_buffer.hpp"

namespace koba::engine {

class Pager {
 public:
  // The box of rows 2 to 22 of the layout, the screen's full width: the
  // inside holds a report line of 78 characters, and the screen beneath shows
  // above and below it.
  static constexpr int kTop = 1;
  static constexpr int kLeft = 0;
  static constexpr int kHeight = 21;
  static constexpr int kWidth = 80;
  static constexpr int kTextRows = kHeight - 2;
  static constexpr int kTextColumns = kWidth - 2;

  Pager(std::string title, std::vector<std::string> lines);
  Pager(std::string title, std::shared_ptr<const PagerText> text);

  // Scrolls; false when the key leaves the pager (Esc).
  bool press(const Keystroke& keystroke);

  void paint(ScreenBuffer& buffer) const;
  std::string keyHelp() const;

  const std::string& title() const { return title_; }

 private:
  int lastTop() const;
  int lineCount() const;
  // The widest of the lines in view: Left and Right move only as far as they need.
  int widest() const;

  std::string title_;
  std::shared_ptr<const PagerText> text_;
  int top_ = 0;   // first line shown
  int left_ = 0;  // first column shown, for lines wider than the box
};

}  // namespace koba::engine
