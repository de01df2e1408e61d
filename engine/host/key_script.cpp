/*
 * Reads the script line by line, taking the first word as the verb and turning the rest into
 * keystrokes. The first bad line ends parsing with a message, so the caller gets the whole script
 * or none of it.
 */
#include "engine/host/key_script.hpp"

#include <sstream>

#include "engine/core/keystroke_names.hpp"
#include "engine/host/trace.hpp"

namespace koba::host {

std::variant<std::vector<ScriptStep>, std::string> parseKeyScript(std::istream& in,
                                                                  const std::string& source) {
  std::vector<ScriptStep> steps;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    // The CR of a CRLF line end would otherwise become one more typed key in a type step.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream words(text);
    std::string verb;
    if (!(words >> verb) || verb.starts_with('#')) continue;
    // What the script holds is shown escaped, as a program's lines are: no
    // terminal escape of a script reaches the terminal.
    const auto where = printableLine(source) + ":" + std::to_string(line) + ": ";
    ScriptStep step{.line = line, .dump = false, .keys = {}};
    if (verb == "dump") {
      step.dump = true;
    } else if (verb == "type") {
      // Skips the verb and one separator: "type 12.5" gives 5 and types 1, 2, . and 5, while a
      // bare "type" gives 5 > 4 and is refused.
      const auto start = text.find("type") + 5;
      if (start > text.size()) return where + "type needs the text to type";
      for (char c : text.substr(start)) step.keys.push_back(engine::Typed{c});
    } else if (verb == "key") {
      for (std::string name; words >> name;) {
        const auto key = engine::keystrokeFromName(name);
        if (!key) return where + "unknown key '" + printableLine(name) + "'";
        step.keys.push_back(*key);
      }
      if (step.keys.empty()) return where + "key needs a key name";
    } else {
      return where + "unknown step '" + printableLine(verb) + "' (key, type or dump)";
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace koba::host
