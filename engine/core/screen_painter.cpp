#include "engine/core/screen_painter.hpp"

#include <cstdio>

namespace koba::engine {
namespace {

using screens::Screen;

constexpr int kMessageRow = screens::kScreenRows - 2;
constexpr int kHelpRow = screens::kScreenRows - 1;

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

void paintItems(const Screen& screen, int chosenItem, ScreenBuffer& buffer) {
  for (const auto& item : screen.items) {
    const bool chosen = item.number == chosenItem;
    char number[8];
    std::snprintf(number, sizeof number, "%c %2d. ", chosen ? '>' : ' ', item.number);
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
      if (&placed == entry.editing && static_cast<int>(e) == entry.element) {
        buffer.put(at.row, at.column, entry.window, entry.selected ? CellStyle::Selected : CellStyle::Editing);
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
    paintItems(*layer.screen, chosenItem, buffer);
    for (const auto* part : layer.parts) paintTexts(*part, buffer);
    paintFields(layer, entry, buffer);
  }
  if (!lines.error.empty()) {
    paintLine(kMessageRow, lines.error, CellStyle::Error, buffer);
  } else {
    paintLine(kMessageRow, lines.status, CellStyle::Status, buffer);
  }
  paintLine(kHelpRow, lines.help, CellStyle::Help, buffer);
}

}  // namespace koba::engine
