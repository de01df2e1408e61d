#pragma once
// Reading a captured tmux screen in the end-to-end tests.

#include <sstream>
#include <string>

namespace koba::testing {

inline bool contains(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

// A condition for TmuxSession::waitFor: the screen holds the text.
inline auto shows(const std::string& text) {
  return [text](const std::string& screen) { return contains(screen, text); };
}

// A line that starts with the text: output of the shell or of a program,
// never the command line the test typed (that starts with the prompt).
inline bool hasLineStartingWith(const std::string& screen, const std::string& text) {
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(text)) return true;
  }
  return false;
}

// The last line of the screen that is not blank.
inline std::string lastLine(const std::string& screen) {
  std::istringstream lines(screen);
  std::string last;
  for (std::string line; std::getline(lines, line);) {
    if (line.find_first_not_of(' ') != std::string::npos) last = line;
  }
  return last;
}

inline bool hasWord(const std::string& text, const std::string& word) {
  std::istringstream words(text);
  for (std::string w; words >> w;) {
    if (w == word) return true;
  }
  return false;
}

// Typed after koba's command line: the shell shows koba's exit status, the
// terminal's modes and, last, a marker. The typed line spells the marker with
// an empty quote inside it, so the marker shows whole only once the shell has
// written everything before it.
inline constexpr const char* kAfterRun = "; echo KOBA-EXIT=$?; stty -a; echo RUN-\"\"ENDED";
inline bool afterRunShown(const std::string& screen) { return hasLineStartingWith(screen, "RUN-ENDED"); }

// After kAfterRun: the terminal is back in canonical mode with echo.
inline bool terminalRestored(const std::string& screen) {
  return hasWord(screen, "icanon") && hasWord(screen, "echo");
}

}  // namespace koba::testing
