/*
 * Shows a window of 19 lines by 78 columns onto a text and moves it by keystrokes. press changes
 * the window's corner and then clamps it to the text; paint and keyHelp read that corner and rely
 * on press having left it in range. Lines are fetched from the PagerText when they are measured or
 * drawn.
 */
#include "engine/core/pager.hpp"

#include <algorithm>

namespace koba::engine {
namespace {

// Left and Right move a wide report by this many columns.
constexpr int kSideStep = 8;

}  // namespace

Pager::Pager(std::string title, std::vector<std::string> lines)
    : Pager(std::move(title), std::make_shared<PagerLines>(std::move(lines))) {}

Pager::Pager(std::string title, std::shared_ptr<const PagerText> text)
    : title_(std::move(title)), text_(std::move(text)) {}

int Pager::lineCount() const { return static_cast<int>(text_->lineCount()); }

// The top line that puts the last line on the bottom row: 81 for 100 lines, 0 for a text that
// fits.
int Pager::lastTop() const { return std::max(0, lineCount() - kTextRows); }

int Pager::widest() const {
  std::size_t widest = 0;
  for (int index = top_; index < std::min(lineCount(), top_ + kTextRows); ++index) {
    widest = std::max(widest, text_->line(static_cast<std::size_t>(index)).size());
  }
  return static_cast<int>(widest);
}

// Keys with no meaning here are swallowed and still return true, so the pager stays open.
bool Pager::press(const Keystroke& keystroke) {
  if (const Key* key = std::get_if<Key>(&keystroke)) {
    switch (*key) {
      case Key::Esc: return false;
      case Key::PgUp: top_ -= kTextRows; break;
      case Key::PgDn: top_ += kTextRows; break;
      default: break;
    }
  } else if (const EditKey* edit = std::get_if<EditKey>(&keystroke)) {
    switch (*edit) {
      case EditKey::Up: --top_; break;
      case EditKey::Down: ++top_; break;
      case EditKey::Home:
        top_ = 0;
        left_ = 0;
        break;
      case EditKey::End: top_ = lastTop(); break;
      case EditKey::Left: left_ -= kSideStep; break;
      case EditKey::Right: left_ += kSideStep; break;
      default: break;
    }
  }
  // The moves above may overshoot and are put right here. The top comes first because widest()
  // measures the lines in view from top_; scrolling to narrower lines can therefore pull left_
  // back too.
  top_ = std::clamp(top_, 0, lastTop());
  left_ = std::clamp(left_, 0, std::max(0, widest() - kTextColumns));
  return true;
}

void Pager::paint(ScreenBuffer& buffer) const {
  const int bottom = kTop + kHeight - 1;
  std::string rule(static_cast<std::size_t>(kWidth), '-');
  rule.front() = rule.back() = '+';
  // The labels on the frame are text, not frame: a terminal draws the frame in line characters.
  buffer.put(kTop, kLeft, rule, CellStyle::Border);
  buffer.put(kTop, kLeft + 2, (" " + title_ + " ").substr(0, static_cast<std::size_t>(kWidth - 4)),
             CellStyle::Plain);
  const std::string blank(static_cast<std::size_t>(kTextColumns), ' ');
  for (int row = 0; row < kTextRows; ++row) {
    const int screenRow = kTop + 1 + row;
    buffer.put(screenRow, kLeft, "|", CellStyle::Border);
    buffer.put(screenRow, kLeft + 1, blank, CellStyle::Plain);
    const int index = top_ + row;
    if (index < lineCount()) {
      const std::string line = text_->line(static_cast<std::size_t>(index));
      // A line that ends left of the view keeps its blank row; substr from beyond its end would
      // throw.
      if (static_cast<int>(line.size()) > left_) {
        buffer.put(screenRow, kLeft + 1,
                   std::string_view(line).substr(static_cast<std::size_t>(left_), kTextColumns),
                   CellStyle::Plain);
      }
    }
    buffer.put(screenRow, kLeft + kWidth - 1, "|", CellStyle::Border);
  }
  buffer.put(bottom, kLeft, rule, CellStyle::Border);
  if (lineCount() > 0) {
    const int last = std::min(lineCount(), top_ + kTextRows);
    const std::string where = " lines " + std::to_string(top_ + 1) + "-" + std::to_string(last) + " of " +
                              std::to_string(lineCount()) + " ";
    buffer.put(bottom, kLeft + kWidth - 2 - static_cast<int>(where.size()), where, CellStyle::Plain);
  }
  buffer.cursor.visible = false;
  buffer.mouse.coverRows(kTop, bottom);
}

std::string Pager::keyHelp() const {
  std::string help = "Up/Down/PgUp/PgDn Scroll";
  // Groups stand two blanks apart, the form MouseMap::addKeyHelp takes.
  if (widest() > kTextColumns) help += "  Left/Right Side";
  return help + "  Esc Back";
}

}  // namespace koba::engine
