/*
 * Turns the stack of layers, the entry under way and the message texts into one finished buffer,
 * drawn anew on each call. Layers go in from the bottom up and later writes win, so a pop-up hides
 * what lies beneath and fields cover the texts of their layer. The entry's place sets the cursor,
 * and menu items and key help also register their click areas. Below the layers come the message
 * and the key help, on two rows or sharing one. The shared row is fitted by the same helper
 * whether it is painted or returned as a string.
 */
#include "engine/core/screen_painter.hpp"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace koba::engine {
namespace {

using screens::Screen;

constexpr int kMessageRow = screens::kLayoutRows;
constexpr int kHelpRow = screens::kLayoutRows + 1;
constexpr std::string_view kGroupGap = "  ";
constexpr std::string_view kHelpGroup = "F1 Help";

void paintBox(const screens::Box& box, ScreenBuffer& buffer) {
  const int top = box.topLeft.row;
  const int left = box.topLeft.column;
  const int bottom = top + box.height - 1;
  // The width must be at least 2: the inside is box.width - 2 blanks, and a negative count would
  // become a huge size.
  std::string rule(static_cast<std::size_t>(box.width), '-');
  rule.front() = rule.back() = '+';
  const std::string inside = std::string(static_cast<std::size_t>(box.width - 2), ' ');
  buffer.put(top, left, rule, CellStyle::Border);
  for (int row = top + 1; row < bottom; ++row) {
    buffer.put(row, left, "|", CellStyle::Border);
    buffer.put(row, left + 1, inside, CellStyle::Plain);
    buffer.put(row, left + box.width - 1, "|", CellStyle::Border);
  }
  buffer.put(bottom, left, rule, CellStyle::Border);
}

void paintTexts(const Screen& screen, ScreenBuffer& buffer) {
  for (const auto& line : screen.texts) buffer.put(line.at.row, line.at.column, line.text, CellStyle::Plain);
}

void paintItems(const Screen& screen, const EntryView& entry, int chosenItem, ScreenBuffer& buffer) {
  for (const auto& item : screen.items) {
    const bool chosen = item.number == chosenItem;
    // Typed digits waiting for Enter show as "11_" in place of "11.".
    const char mark = chosen && entry.digitsTyped ? '_' : '.';
    // The prefix is six characters for numbers up to 99, as in ">  3. " or "> 11. ", so captions
    // line up whether or not an item is chosen.
    char number[8];
    std::snprintf(number, sizeof number, "%c %2d%c ", chosen ? '>' : ' ', item.number, mark);
    std::string shown = number;
    shown += item.caption;
    buffer.put(item.at.row, item.at.column, shown, chosen ? CellStyle::Choice : CellStyle::Plain);
    // Only the items of the menu under way are there to click.
    if (chosenItem > 0)
      buffer.mouse.addMenuItem(item.at.row, item.at.column, static_cast<int>(shown.size()), item.number);
    if (chosen) {
      buffer.cursor = {item.at.row, item.at.column, true};
    }
  }
}

void paintFields(const Layer& layer, const EntryView& entry, ScreenBuffer& buffer) {
  for (const auto& placed : layer.fields) {
    const auto kind = placed.field->elementKind();
    for (std::size_t e = 0; e < placed.values.size(); ++e) {
      const auto at = placed.field->positions[e];
      // The edited field is known by its address, so entry.editing must point into this very
      // stack; a copy of the field would never match.
      const bool edited = &placed == entry.editing && static_cast<int>(e) == entry.element;
      if (edited && entry.selected) {
        buffer.put(at.row, at.column, shownValue(placed.values[e], kind), CellStyle::Selected);
        // The cursor waits on the element's last cell: one 6 wide at column 10 puts it at column
        // 15.
        buffer.cursor = {at.row, at.column + screens::elementWidth(kind) - 1, true};
      } else if (edited) {
        buffer.put(at.row, at.column, entry.window, CellStyle::Editing);
        buffer.cursor = {at.row, at.column + entry.cursorColumn, true};
      } else {
        buffer.put(at.row, at.column, shownValue(placed.values[e], kind), CellStyle::Field);
      }
    }
  }
}

void paintLine(int row, const std::string& text, CellStyle style, ScreenBuffer& buffer) {
  // An empty text leaves the row as it is; any other is cut or padded to the full width, so its
  // style covers the whole row.
  if (text.empty()) return;
  std::string line = text.substr(0, static_cast<std::size_t>(ScreenBuffer::kColumns));
  line.resize(static_cast<std::size_t>(ScreenBuffer::kColumns), ' ');
  buffer.put(row, 0, line, style);
}

// The help groups split at their two-blank gaps.
std::vector<std::string_view> helpGroups(std::string_view help) {
  std::vector<std::string_view> groups;
  for (std::size_t start = 0; start < help.size();) {
    const auto gap = help.find(kGroupGap, start);
    groups.push_back(
        help.substr(start, gap == std::string_view::npos ? std::string_view::npos : gap - start));
    // Moving past the gap means that a gap at the very end adds no empty group.
    start = gap == std::string_view::npos ? help.size() : gap + kGroupGap.size();
  }
  return groups;
}

// The help groups that fit in width, two blanks apart and in their order:
// F1 first, then the last one (Esc), each by its key alone where its words do
// not fit, then the others from the right, so that groups from the left are
// left out first.
std::string helpTail(std::string_view help, std::size_t width) {
  std::vector<std::string_view> groups = helpGroups(help);
  std::vector<bool> kept(groups.size(), false);
  std::size_t used = 0;
  // Takes a group only if it fits with its gap, and changes nothing when it does not. For "F1 Help
  // Enter Send  Esc Back" in 20 columns, F1 Help uses 7 and Esc Back brings that to 17; Enter Send
  // would need 29 and is left out.
  const auto keep = [&](std::size_t i) {
    const std::size_t grown = used + groups[i].size() + (used == 0 ? 0 : kGroupGap.size());
    if (grown > width) return false;
    used = grown;
    kept[i] = true;
    return true;
  };
  const auto keepOrKeyAlone = [&](std::size_t i) {
    if (kept[i] || keep(i)) return;
    // The shortened text replaces the group, so the second try and the joining below both use it.
    // In 12 columns "Esc Back" would need 17, but "Esc" makes exactly 12.
    groups[i] = groups[i].substr(0, groups[i].find(' '));
    keep(i);
  };
  if (groups.empty()) return {};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i] == kHelpGroup) keepOrKeyAlone(i);
  }
  const std::size_t last = groups.size() - 1;
  keepOrKeyAlone(last);
  for (std::size_t i = last; i-- > 0;) {
    // Stopping at the first group that does not fit keeps the shown ones an unbroken run; a
    // shorter one further left is not tried.
    if (!kept[i] && !keep(i)) break;
  }
  std::string tail;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (!kept[i]) continue;
    if (!tail.empty()) tail += kGroupGap;
    tail += groups[i];
  }
  return tail;
}

// The key help beside a message on a row `columns` wide: two blanks apart at
// least, so that they never run together.
std::string helpBeside(std::string_view message, std::string_view help, std::size_t columns) {
  if (message.empty()) return helpTail(help, columns);
  // A message longer than the row counts as the full row, since the unsigned subtraction would
  // wrap otherwise. With 80 columns and a message of 60, room is 20 and the help gets 18.
  const std::size_t room = columns - std::min(message.size(), columns);
  return room <= kGroupGap.size() ? std::string() : helpTail(help, room - kGroupGap.size());
}

// The key help from (row, column) to the right edge.
void paintHelp(int row, int column, const std::string& help, ScreenBuffer& buffer) {
  if (help.empty()) return;
  std::string line = help;
  // The blanks carry the help style on to the right edge, while the click areas below are made
  // from the unpadded help.
  line.resize(static_cast<std::size_t>(ScreenBuffer::kColumns - column), ' ');
  buffer.put(row, column, line, CellStyle::Help);
  buffer.mouse.addKeyHelp(row, column, help);
}

void paintSharedLine(int row, const std::string& message, CellStyle messageStyle, const std::string& help,
                     ScreenBuffer& buffer) {
  if (message.empty())
    return paintHelp(row, 0, helpTail(help, static_cast<std::size_t>(ScreenBuffer::kColumns)), buffer);
  // The message goes first because it pads the whole row; the help then overwrites the blanks at
  // the right end.
  paintLine(row, message, messageStyle, buffer);
  const std::string tail = helpBeside(message, help, static_cast<std::size_t>(ScreenBuffer::kColumns));
  paintHelp(row, ScreenBuffer::kColumns - static_cast<int>(tail.size()), tail, buffer);
}

}  // namespace

std::string sharedRow(std::string_view message, std::string_view help, int columns) {
  const auto width = static_cast<std::size_t>(columns);
  const std::string tail = helpBeside(message, help, width);
  std::string row(message.substr(0, width));
  // The help was fitted to the room beside the message, so this only pads and never cuts the
  // message; the result is exactly `columns` long.
  row.resize(width - tail.size(), ' ');
  return row + tail;
}

void paintScreen(const ScreenStack& stack, const EntryView& entry, const MessageLines& lines,
                 ScreenBuffer& buffer) {
  buffer.clear();
  const auto& layers = stack.layers();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Layer& layer = layers[i];
    if (layer.screen->kind == screens::ScreenKind::Popup) paintBox(layer.screen->box, buffer);
    // Only the topmost layer gets the chosen item. Menus beneath it are drawn without a mark, a
    // cursor or click areas.
    const int chosenItem = i + 1 == layers.size() ? entry.chosenItem : 0;
    paintTexts(*layer.screen, buffer);
    paintItems(*layer.screen, entry, chosenItem, buffer);
    // A merged part's fields are already in the layer's own list, so only its texts are drawn
    // here.
    for (const auto* part : layer.parts) paintTexts(*part, buffer);
    paintFields(layer, entry, buffer);
  }
  const bool error = !lines.error.empty();
  // An error hides the status text but does not remove it: the status shows again once the error
  // is empty.
  const std::string& message = error ? lines.error : lines.status;
  const CellStyle messageStyle = error ? CellStyle::Error : CellStyle::Status;
  // A buffer of kFewestRows ends at kMessageRow, so it has no row kHelpRow to draw on.
  if (buffer.rows() > kHelpRow) {
    paintLine(kMessageRow, message, messageStyle, buffer);
    paintHelp(kHelpRow, 0, helpTail(lines.help, static_cast<std::size_t>(ScreenBuffer::kColumns)), buffer);
  } else {
    paintSharedLine(kMessageRow, message, messageStyle, lines.help, buffer);
  }
}

}  // namespace koba::engine
