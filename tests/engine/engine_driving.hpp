#pragma once
// Driving an in-process Engine in tests: commands, then keys until a reply.
// A key is written by its script name ("Enter", "F3", "Left"), or as "=TEXT"
// to type TEXT.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/keystroke_names.hpp"

namespace koba::testing {

inline void executeAll(engine::Engine& engine, const std::vector<std::string>& commands) {
  for (const auto& command : commands) engine.execute(command);
}

// The reply of the first key that ends the entry; nothing if none does.
inline std::optional<std::string> pressAll(engine::Engine& engine, const std::vector<std::string>& keys) {
  for (const auto& key : keys) {
    std::vector<engine::Keystroke> strokes;
    if (key.starts_with('=')) {
      for (char c : key.substr(1)) strokes.push_back(engine::Typed{c});
    } else {
      const auto stroke = engine::keystrokeFromName(key);
      EXPECT_TRUE(stroke) << "no key named " << key;
      if (stroke) strokes.push_back(*stroke);
    }
    for (const auto& stroke : strokes) {
      if (auto reply = engine.press(stroke)) return reply;
    }
  }
  return std::nullopt;
}

// One row of the rendered screen, trailing blanks dropped (rows count from 1).
inline std::string shownRow(const engine::Engine& engine, int row) {
  engine::ScreenBuffer buffer;
  engine.render(buffer);
  const std::string text = buffer.text();
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

}  // namespace koba::testing
