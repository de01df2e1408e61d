#include "engine/core/screen_painter.hpp"

#include <cstdio>
#include <string_view>
#include <vector>

namespace koba::engine {
namespace {

using screens::Screen;

constexpr int kMessageRow = screens::kLayoutRows;
constexpr int kHelpRow = screens::kLayoutRows + 1;
constexpr std::string_view kGroupGap = "  ";

void paintBox(const screens::Box& box, ScreenBuffer& buffer) {
  const int top = box.topLeft.row;
  const int left = box.topLeft.column;
  const int bottom = top + box.height - 1;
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
    char number[8];
    std::snprintf(number, sizeof number, "%c %2d%c ", chosen ? '>' : ' ', item.number, mark);
    std::string shown = number;
    shown += item.caption;
    buffer.put(item.at.row, item.at.column, shown, chosen ? CellStyle::Choice : CellStyle::Plain);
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
      const bool edited = &placed == entry.editing && static_cast<int>(e) == entry.element;
      if (edited && entry.selected) {
        buffer.put(at.row, at.column, shownValue(placed.values[e], kind), CellStyle::Selected);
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
  if (text.empty()) return;
  std::string line = text.substr(0, static_cast<std::size_t>(ScreenBuffer::kColumns));
  line.resize(static_cast<std::size_t>(ScreenBuffer::kColumns), ' ');
  buffer.put(row, 0, line, style);
}

// The help groups from the last one back that fit in width, two blanks apart.
std::string helpTail(std::string_view help, std::size_t width) {
  std::vector<std::string_view> groups;
  for (std::size_t start = 0; start < help.size();) {
    const auto gap = help.find(kGroupGap, start);
    groups.push_back(help.substr(start, gap == std::string_view::npos ? std::string_view::npos : gap - start));
    start = gap == std::string_view::npos ? help.size() : gap + kGroupGap.size();
  }
  std::string tail;
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    const std::size_t grown = tail.empty() ? group->size() : group->size() + kGroupGap.size() + tail.size();
    if (grown > width) break;
    tail = tail.empty() ? std::string(*group) : std::string(*group) + std::string(kGroupGap) + tail;
  }
  return tail;
}

void paintSharedLine(int row, const std::string& message, CellStyle messageStyle, const std::string& help,
                     ScreenBuffer& buffer) {
  if (message.empty()) return paintLine(row, help, CellStyle::Help, buffer);
  paintLine(row, message, messageStyle, buffer);
  if (message.size() >= static_cast<std::size_t>(ScreenBuffer::kColumns)) return;
  // The help may touch the message: their styles tell them apart.
  const std::string tail = helpTail(help, static_cast<std::size_t>(ScreenBuffer::kColumns) - message.size());
  buffer.put(row, ScreenBuffer::kColumns - static_cast<int>(tail.size()), tail, CellStyle::Help);
}

}  // namespace

void paintScreen(const ScreenStack& stack, const EntryView& entry, const MessageLines& lines,
                 ScreenBuffer& buffer) {
  buffer.clear();
  const auto& layers = stack.layers();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Layer& layer = layers[i];
    if (layer.screen->kind == screens::ScreenKind::Popup) paintBox(layer.screen->box, buffer);
    const int chosenItem = i + 1 == layers.size() ? entry.chosenItem : 0;
    paintTexts(*layer.screen, buffer);
    paintItems(*layer.screen, entry, chosenItem, buffer);
    for (const auto* part : layer.parts) paintTexts(*part, buffer);
    paintFields(layer, entry, buffer);
  }
  const bool error = !lines.error.empty();
  const std::string& message = error ? lines.error : lines.status;
  const CellStyle messageStyle = error ? CellStyle::Error : CellStyle::Status;
  if (buffer.rows() > kHelpRow) {
    paintLine(kMessageRow, message, messageStyle, buffer);
    paintLine(kHelpRow, lines.help, CellStyle::Help, buffer);
  } else {
    paintSharedLine(kMessageRow, message, messageStyle, lines.help, buffer);
  }
}

}  // namespace koba::engine
