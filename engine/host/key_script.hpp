#pragma once
// The key script of a headless run, one step a line:
//   # a comment (and blank lines)
//   key Enter            one or more keys by name (see keystroke_names.hpp)
//   type 12.5            types the text after "type " as it stands
//   dump                 writes the screen as it is now
// A step runs once the program waits for a key (or has ended), so a dump
// shows the screen as the program left it.

#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/keystroke.hpp"

namespace koba::host {

struct ScriptStep {
  int line = 0;
  bool dump = false;
  std::vector<engine::Keystroke> keys;
};

// The steps, or "<source>:<line>: <what is wrong>".
std::variant<std::vector<ScriptStep>, std::string> parseKeyScript(std::istream& in,
                                                                  const std::string& source);

}  // namespace koba::host
